#include "platform/zegar.h"

#include <QDateTime>

TDateTime TZegarSystemowy::Teraz() const { return dt::ZQDateTime(QDateTime::currentDateTime()); }

namespace {
TZegarSystemowy g_systemowy;
IZegar* g_zegar = &g_systemowy;
}  // namespace

IZegar& Zegar() { return *g_zegar; }
void UstawZegar(IZegar* zegar) { g_zegar = zegar ? zegar : &g_systemowy; }
