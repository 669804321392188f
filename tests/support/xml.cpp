/*
 * Reads the whole document with Qt's stream reader and reports the first error with its line and
 * column, so a failed check shows where to look.
 */
#include "support/xml.h"

#include <QByteArray>
#include <QXmlStreamReader>

::testing::AssertionResult PoprawnyXml(const std::string& dokument) {
  QXmlStreamReader r(QByteArray::fromStdString(dokument));
  while (!r.atEnd()) r.readNext();
  if (!r.hasError()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << r.errorString().toStdString() << " at line "
                                       << r.lineNumber() << ", column " << r.columnNumber();
}
