#include "platform/oprogramie.h"

#include <algorithm>

namespace oprogramie {
int RokKompilacji() { return ORGANIZER_BUILD_YEAR; }
QString LataPraw() {
  // The larger year wins, so the range never runs backwards: 2010 gives "2014", 2026 gives
  // "2014–2026".
  const int od = kRokPowstania, doRoku = std::max(kRokPowstania, RokKompilacji());
  return od == doRoku ? QString::number(od) : QStringLiteral("%1\u2013%2").arg(od).arg(doRoku);
}
QString StronaProgramu() { return QStringLiteral(ORGANIZER_WEB_PAGE).trimmed(); }
QString EmailAutora() { return QStringLiteral(ORGANIZER_EMAIL).trimmed(); }
QString EmailWsparcia() { return QStringLiteral(ORGANIZER_SUPPORT_EMAIL).trimmed(); }
}  // namespace oprogramie
