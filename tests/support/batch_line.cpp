/*
 * Runs a command line through the batch export with no window, failing the test if parsing reports
 * an error, and collects each stdout and stderr line in order.
 */
#include "support/batch_line.h"

#include <gtest/gtest.h>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "app/console_prompts.h"

int RunBatchLine(const QStringList& args, QStringList& out, QStringList& err) {
  out.clear();
  err.clear();
  const CommandLine cl = ParseCommandLine(args);
  EXPECT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  const BatchConsole io{[&out](const QString& l) { out << l; }, [&err](const QString& l) { err << l; }};
  ConsolePrompts console(io.err);
  return RunBatchExport(cl, io);
}
