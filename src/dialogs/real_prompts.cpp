#include "dialogs/real_prompts.h"

void InstallRealPrompts() {}
