#include "platform/zegar.h"

#include <QDateTime>

TDateTime TZegarSystemowy::Teraz() const { return dt::ZQDateTime(QDateTime::currentDateTime()); }

TDateTime TZegarSystemowy::TerazUtc() const {
  // The UTC wall clock written as a plain date and time.
  const QDateTime utc = QDateTime::currentDateTimeUtc();
  const QDate d = utc.date();
  const QTime c = utc.time();
  return dt::ZCzesci(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), c.msec());
}

namespace {
TZegarSystemowy g_systemowy;
IZegar* g_zegar = &g_systemowy;
}  // namespace

IZegar& Zegar() { return *g_zegar; }
void UstawZegar(IZegar* zegar) { g_zegar = zegar ? zegar : &g_systemowy; }
