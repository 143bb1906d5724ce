#pragma once
// The program's command line.
#include <QString>
#include <QStringList>

struct CommandLine {
  bool dev = false;        // --dev: development run
  bool help = false;       // --help
  QString makeDemoDir;     // --make-demo DIR: write the demo chain into DIR and end
  QString error;           // not empty when the line cannot be understood
};

// args without the program name.
CommandLine ParseCommandLine(const QStringList& args);
// The text shown by --help.
QString CommandLineHelp();
