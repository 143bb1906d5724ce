# What keeps the build short: the compiler cache, shared between checkouts in any folder, and
# precompiled Qt headers.

# The compiler cache. Its keys must not depend on the folder of the checkout (a fresh clone
# elsewhere reuses what main built): paths below the source root are made relative, the
# working folder is left out of the hash and nothing compiled carries debug paths. The
# sloppiness lets it cache the precompiled headers and the files that use them.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT ZRX_NO_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
endif()

# The Qt and standard headers that most files of the program include. Only headers in angle
# brackets, so that the generated header is the same text in every checkout.
set(ZRX_PCH_HEADERS
  <QString> <QStringList> <QList> <QVariant> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo>
  <QObject> <QWidget> <QDialog> <QApplication> <QPushButton> <QLineEdit> <QLabel>
  <QCheckBox> <QKeyEvent> <QVBoxLayout> <QHBoxLayout> <QTableView> <QHeaderView>
  <QSqlDatabase> <QSqlQuery>
  <functional> <memory> <vector> <optional> <algorithm>)

option(ZRX_PCH "Precompile the Qt headers" ON)
function(zrx_precompile_qt_headers target)
  if(ZRX_PCH)
    target_precompile_headers(${target} PRIVATE ${ZRX_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
