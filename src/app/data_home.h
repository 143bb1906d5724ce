#pragma once
// Where the program keeps its data: the data home, the folder that holds DAT (settings file,
// message database, embedded databases) and LOG (run log, error file), and the folder of its
// work files (XXFileTmp.txt, the copy files, the promotion check log).
#include <QString>

// The environment variable that names the data home (the option --home comes first).
inline constexpr char kDataHomeVariable[] = "ZRX_HOME";
// The file that marks an installed program, relative to its program folder (cmake --install
// puts it there). An installed program writes nothing into its own folders.
inline constexpr char kInstalledMark[] = "../share/zrx0103/installed";

struct DataHome {
  QString home;     // holds DAT and LOG
  QString workDir;  // the work files
  QString from;     // how the home was chosen, as the messages name it
};

// True when the program in progDir is installed: the mark is there, or the program folder
// cannot be written.
bool IsInstalledProgram(const QString& progDir);

// The data home of the program in progDir:
// 1. the folder of the option --home (homeOption, absolute), when given;
// 2. else the folder of the environment variable ZRX_HOME (relative to the current folder);
// 3. else, for a program that is not installed, the parent of its program folder: DAT and
//    LOG beside bin, the work files in the program folder, as such a program always kept them;
// 4. else ZRX0103 in the user's data folder ($XDG_DATA_HOME, by default ~/.local/share).
// In cases 1, 2 and 4 the work files are kept in the home itself.
DataHome ChooseDataHome(const QString& progDir, const QString& homeOption);

// Creates DAT and LOG in the home when missing and checks that files can be written there.
// "" when they can; otherwise one message naming the folder, the system's reason, how the
// home was chosen and how to choose another.
QString PrepareDataHome(const DataHome& home);

// The message database of a data home that has none yet: DAT/IDMSG.db written from the texts
// built into the program, when the settings file names no other message database. A file
// the settings file names is the installation's own and is left to the start's check (a
// missing one is told there). False when the file could not be written (logged).
bool ProvideMessageDatabase();

// Makes the home the program's: HomeDir and WorkDir of App(), and the paths that follow from
// them (DatDir, LogDir, IniFile, LogFile, ErrFile: SetProgramFiles).
void UseDataHome(const DataHome& home);
