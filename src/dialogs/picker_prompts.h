#pragma once
// The program's answer to the pick questions of the Prompts seam (PromptKind::Pick): the real
// pick window named in the question, created on first use, parented to promptOwner() and kept,
// hidden, between calls. Question and answer as described in dialogs/pickers.h.
#include "common/prompts.h"

PromptAnswer AskPicker(const PromptRequest& request);
