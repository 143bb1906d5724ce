/*
 * InitMsgDB and CreateMsgDB return false, CloseMsgDB does nothing, and LocalMsg and IDMSG return
 * an empty string whatever arguments they get.
 */
#include "common/messages.h"

bool InitMsgDB() { return false; }
void CloseMsgDB() {}
QString LocalMsg(const QString&, const std::optional<QString>&, const std::optional<QString>&,
                 const std::optional<QString>&) {
  return {};
}
QString IDMSG(const QString&, const std::optional<QString>&, const std::optional<QString>&,
              const std::optional<QString>&) {
  return {};
}
bool CreateMsgDB(const QString&) { return false; }
