#pragma once
// Opening a web address or a file from the user's records in the desktop's
// default program.

#include <QString>
#include <QUrl>

namespace platform {

class IOtwieraczAdresow {
 public:
  virtual ~IOtwieraczAdresow() = default;
  // False when the address is refused or the desktop could not open it.
  virtual bool Otworz(const QString& adres) = 0;
};

// What a stored address opens, or an invalid QUrl when it must not be opened.
// The text is trimmed. An absolute local path opens that file. Addresses with
// the scheme http, https, ftp, mailto or file (in any letter case) open as
// written. A bare address such as "www.example.pl" or "example.pl:8080/x"
// gets "http://" in front. Every other scheme is refused: the text comes from
// user data and must never start an arbitrary URL handler.
QUrl AdresDoOtwarcia(const QString& tekst);

class TOtwieraczSystemowy : public IOtwieraczAdresow {
 public:
  bool Otworz(const QString& adres) override;
};

}  // namespace platform
