#pragma once
// The sync passwords given in this run of the program (typed in the
// options or asked for), for the account of a profile: in memory only,
// wiped when replaced and when the program ends. Where the desktop has no
// secret store, this is what keeps the user from being asked at every sync.

#include <QByteArray>
#include <QString>

#include <map>

class THaslaPrzebiegu {
 public:
  ~THaslaPrzebiegu() { Wyczysc(); }
  void Wyczysc() {
    for (auto& [klucz, haslo] : hasla_) haslo.fill('\0');
    hasla_.clear();
  }
  static QString Klucz(const QString& profil, const QString& uzytkownik, const QString& serwer) {
    return profil + QLatin1Char('\n') + uzytkownik + QLatin1Char('\n') + serwer;
  }
  void Ustaw(const QString& klucz, const QByteArray& haslo) {
    Usun(klucz);
    hasla_[klucz] = QByteArray(haslo.constData(), haslo.size());
  }
  void Usun(const QString& klucz) {
    const auto it = hasla_.find(klucz);
    if (it == hasla_.end()) return;
    it->second.fill('\0');
    hasla_.erase(it);
  }
  // Empty when there is none.
  QByteArray Haslo(const QString& klucz) const {
    const auto it = hasla_.find(klucz);
    return it == hasla_.end() ? QByteArray() : it->second;
  }

 private:
  std::map<QString, QByteArray> hasla_;
};

inline THaslaPrzebiegu& HaslaPrzebiegu() {
  static THaslaPrzebiegu hasla;
  return hasla;
}
