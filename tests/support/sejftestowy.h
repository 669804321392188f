#pragma once
// The desktop's secret store, in memory, for the tests of the sync.

#include <QByteArray>
#include <QString>

#include <map>

#include "platform/sejfhasel.h"

class TSejfTestowy : public platform::ISejfHasel {
 public:
  bool Zapisz(const QString& k, const QByteArray& h, QString* blad) override {
    if (!dziala) {
      if (blad) *blad = QStringLiteral("no secret store");
      return false;
    }
    hasla[k] = h;
    return true;
  }
  bool Czytaj(const QString& k, QByteArray& h, QString* blad) override {
    const auto it = hasla.find(k);
    if (!dziala || it == hasla.end()) {
      if (blad)
        *blad = dziala ? QStringLiteral("no such entry") : QStringLiteral("no secret store");
      return false;
    }
    h = it->second;
    return true;
  }
  bool Usun(const QString& k, QString*) override { return hasla.erase(k) > 0; }

  std::map<QString, QByteArray> hasla;
  bool dziala = true;  // false: a desktop without a secret store
};
