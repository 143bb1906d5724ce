#include "app/command_line.h"

CommandLine ParseCommandLine(const QStringList& args) {
  CommandLine cl;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--dev")) {
      cl.dev = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      cl.help = true;
    } else if (a == QLatin1String("--make-demo")) {
      if (i + 1 >= args.size() || args[i + 1].isEmpty() || args[i + 1].startsWith(QLatin1String("--"))) {
        cl.error = QStringLiteral("--make-demo needs a folder");
        return cl;
      }
      cl.makeDemoDir = args[++i];
    } else {
      cl.error = QStringLiteral("unknown argument: ") + a;
      return cl;
    }
  }
  return cl;
}

QString CommandLineHelp() {
  return QStringLiteral(
      "zrx0103 - 餐飲MENU設定 (head-office menu maintenance)\n"
      "\n"
      "Usage: zrx0103 [--dev]\n"
      "       zrx0103 --make-demo DIR\n"
      "\n"
      "  --dev            development run: the head-office connection string is the GCNT key\n"
      "                   of DAT/IDPARAM.INI and the rights check grants everything\n"
      "  --make-demo DIR  write the demo chain (settings file, message database, head-office\n"
      "                   and store databases) into DIR and end\n"
      "  --help           show this text\n");
}
