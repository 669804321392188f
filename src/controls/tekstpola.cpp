#include "controls/tekstpola.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString TekstEdytora(const QPlainTextEdit& edycja) {
  QString s = edycja.document()->toRawText();
  // The document's own paragraph and line marks are plain line ends.
  for (QChar& c : s)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xFDD0 ||
        c.unicode() == 0xFDD1)
      c = QLatin1Char('\n');
  return s;
}
