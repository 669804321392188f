#include "platform/oprogramie.h"

namespace oprogramie {
QString StronaProgramu() { return QStringLiteral(ORGANIZER_WEB_PAGE).trimmed(); }
QString EmailAutora() { return QStringLiteral(ORGANIZER_EMAIL).trimmed(); }
QString EmailWsparcia() { return QStringLiteral(ORGANIZER_SUPPORT_EMAIL).trimmed(); }
}  // namespace oprogramie
