#pragma once
// The messages the program looks up by ID, with the Traditional Chinese texts of the shipped
// message database.
#include <QString>
#include <utility>
#include <vector>

struct MessageText {
  const char* id;
  QString text;
};

const std::vector<MessageText>& ShippedMessages();
