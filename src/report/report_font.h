#pragma once
// Fonts of the printed reports: the Traditional Chinese font names the reports use ("細明體")
// stand for an installed Traditional Chinese font so that the Chinese text prints correctly.
#include "report/report_document.h"

#include <QFont>
#include <QString>

// The installed family drawn for a report font name: "細明體", "新細明體" and "MingLiU" become
// Noto Serif CJK TC (or Noto Sans CJK TC) when installed; other names stay as they are.
QString InstalledReportFamily(const QString& family);

// The font of a report font whose size is given in twips (pixel size = points x 20), so that
// a painter scaled to twips draws it at its point size on any device.
QFont ReportQFont(const ReportFont& font);
