#pragma once
// Text that other programs wrote (calendar and card files) as the UTF-8 the
// organizer keeps: decoded by the character set it names, else taken as
// UTF-8, else, when it is no UTF-8, as Windows-1252 (Latin-1 where the
// system has no such decoder), so that no byte is lost and nothing that is
// not UTF-8 reaches a data file.

#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>

// `zestaw` empty or "UTF-8": the UTF-8 rule with its fallback.
QString TekstObcy(QByteArrayView bajty, QStringView zestaw = {});
std::string TekstObcyUtf8(std::string_view bajty, std::string_view zestaw = {});
