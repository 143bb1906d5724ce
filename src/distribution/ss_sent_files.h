#pragma once
// The copies the SS export keeps of the last file it wrote for each store, so that a preview
// can compare what a store would receive with what it was last sent. They live in the folder
// "LastSent" below the StoreSS folder of the FTP root, one file per store named by the store ID
// ("LastSent/A01.txt"), byte for byte the SS file written last for that store, whatever its
// effective date: the removal of outdated SS files does not look into that folder, and the
// stores' systems collect only the SS files of StoreSS itself.
#include <QByteArray>
#include <QDateTime>
#include <QString>

// The folder of the copies for a StoreSS folder (which ends with a separator); ends with a
// separator.
QString SSSentFolder(const QString& storeFileFolder);

// Keeps content, the SS file just written for the store at `written` in storeFileFolder, as
// the store's last file: where the file system allows it as a second name of that file (no
// bytes written twice), otherwise as a copy written from content. When neither can be put in
// place the store's earlier copy is removed (a later preview then finds no earlier file rather
// than a wrong one) and the reason goes to the run log; false in that case.
bool KeepSentSSFile(const QString& storeFileFolder, const QString& storeID,
                    const QByteArray& content, const QString& written);

// The copy kept for a store.
struct SSSentFile {
  QString path;       // "" when there is none
  QDateTime written;  // when it was written
  bool exists() const { return !path.isEmpty(); }
};
SSSentFile FindSentSSFile(const QString& storeFileFolder, const QString& storeID);
