#pragma once
// What the iCalendar tests share: local time set to Warsaw's, the python
// with icalendar and dateutil that serves as the reference reader, and
// calcurse and khal asked about a file in data folders of their own.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <ctime>
#include <iostream>
#include <set>
#include <string>

#include "lang/frazy.h"
#include "model/przypomnienia.h"
#include "storage/ical.h"
#include "support/tymczasowy.h"

namespace {

// The python3 of PATH that has icalendar and dateutil: PATH may hold more
// than one python3 (a version manager's before the system's). The first one
// when none has them, so that the test fails telling what is missing; empty
// when there is no python3 at all.
QString PythonZModulami() {
  QString pierwszy;
  for (const QString& katalog : qEnvironmentVariable("PATH").split(QLatin1Char(':'))) {
    const QString py = QStandardPaths::findExecutable(QStringLiteral("python3"), {katalog});
    if (py.isEmpty()) continue;
    if (pierwszy.isEmpty()) pierwszy = py;
    QProcess proba;
    proba.start(py, {QStringLiteral("-c"), QStringLiteral("import icalendar, dateutil")});
    if (proba.waitForFinished(60000) && proba.exitStatus() == QProcess::NormalExit &&
        proba.exitCode() == 0)
      return py;
  }
  return pierwszy;
}

// Local time is Warsaw's for every test here, so zone conversions give
// known hours.
class Ical : public ::testing::Test {
 protected:
  void SetUp() override {
    poprzedniaStrefa_ = qgetenv("TZ");
    mialStrefe_ = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Warsaw");
    tzset();
    static const QString python = PythonZModulami();
    python_ = python;
  }
  void TearDown() override {
    if (mialStrefe_) qputenv("TZ", poprzedniaStrefa_);
    else qunsetenv("TZ");
    tzset();
    Frazy().Wyczysc();
  }

  // Exports `t` and imports the text into a new table.
  TTabelaPrzypomnien PrzezPlik(TTabelaPrzypomnien& t) {
    const std::string tekst = ical::Eksportuj(t, nullptr, {});
    TTabelaPrzypomnien r;
    ical::TPodsumowanie s;
    QString blad;
    EXPECT_TRUE(ical::Importuj(tekst, r, s, &blad)) << blad.toStdString();
    return r;
  }

  // Writes the text to a file and runs a python snippet on it; the output.
  // Empty `wynik` and false when python3 or its module is not there.
  bool Python(const std::string& tekst, const QString& skrypt, QString& wynik) {
    const QString plik = folder_.Plik(QStringLiteral("kalendarz.ics"));
    folder_.Zapisz(QStringLiteral("kalendarz.ics"), QByteArray::fromStdString(tekst));
    QProcess py;
    py.start(python_, {QStringLiteral("-c"), skrypt, plik});
    if (!py.waitForFinished(60000)) return false;
    wynik = QString::fromUtf8(py.readAllStandardOutput());
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return py.exitCode() == 0;
  }

  // A program's output (both channels), waited for at most two minutes.
  static QString Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    return QString::fromUtf8(p.readAll());
  }
  // The lines of a listing that start with "@", without it.
  static std::set<std::string> Wiersze(const QString& lista) {
    std::set<std::string> w;
    for (const QString& l : lista.split(QLatin1Char('\n')))
      if (l.startsWith(QLatin1Char('@'))) w.insert(l.mid(1).trimmed().toStdString());
    return w;
  }
  // The appointments calcurse lists for `dni` days from `od` (MM/DD/YYYY)
  // after importing the file, each "title YYYY-MM-DD HH:MM"; false when
  // calcurse is not installed.
  bool Calcurse(const QString& ics, const QString& od, int dni, std::set<std::string>& wynik,
                const QString& nazwa = QStringLiteral("calcurse")) {
    wynik.clear();
    const QString calcurse = QStandardPaths::findExecutable(QStringLiteral("calcurse"));
    if (calcurse.isEmpty()) {
      std::cout << "calcurse is not installed (Debian package calcurse): not asked\n";
      return false;
    }
    const QString dane = folder_.Plik(nazwa);
    QDir().mkpath(dane);
    const QString raport =
        Uruchom(calcurse, {QStringLiteral("-D"), dane, QStringLiteral("-i"), ics});
    EXPECT_TRUE(raport.contains(QStringLiteral("0 skipped"))) << raport.toStdString();
    wynik = Wiersze(Uruchom(
        calcurse,
        {QStringLiteral("-D"), dane, QStringLiteral("-Q"), QStringLiteral("--from"), od,
         QStringLiteral("--days"), QString::number(dni), QStringLiteral("--format-recur-apt"),
         QStringLiteral("@%m %(start:%Y-%m-%d %H:%M)\\n"), QStringLiteral("--format-apt"),
         QStringLiteral("@%m %(start:%Y-%m-%d %H:%M)\\n")}));
    return true;
  }
  // The events khal lists for the span (`od` YYYY-MM-DD, `ile` like "730d")
  // after importing the file, each "title YYYY-MM-DD HH:MM"; false when khal
  // is not installed.
  bool Khal(const QString& ics, const QString& od, const QString& ile, std::set<std::string>& wynik,
            const QString& nazwa = QStringLiteral("khal")) {
    wynik.clear();
    const QString khal = QStandardPaths::findExecutable(QStringLiteral("khal"));
    if (khal.isEmpty()) {
      std::cout << "khal is not installed (Debian package khal): not asked\n";
      return false;
    }
    const QString konf = folder_.Plik(nazwa + QStringLiteral(".conf"));
    QDir().mkpath(folder_.Plik(nazwa));
    folder_.Zapisz(nazwa + QStringLiteral(".conf"),
                   ("[calendars]\n[[k]]\npath = " + folder_.Plik(nazwa) +
                    "\ntype = calendar\n[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                    "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                    "longdatetimeformat = %Y-%m-%d %H:%M\ndefault_timezone = Europe/Warsaw\n"
                    "local_timezone = Europe/Warsaw\n[sqlite]\npath = " +
                    folder_.Plik(nazwa + QStringLiteral(".db")) + "\n")
                       .toUtf8());
    const QString raport =
        Uruchom(khal, {QStringLiteral("-c"), konf, QStringLiteral("import"),
                       QStringLiteral("--batch"), QStringLiteral("-a"), QStringLiteral("k"), ics});
    EXPECT_TRUE(raport.trimmed().isEmpty()) << raport.toStdString();
    wynik = Wiersze(Uruchom(khal, {QStringLiteral("-c"), konf, QStringLiteral("list"),
                                   QStringLiteral("--format"), QStringLiteral("@{title} {start}"),
                                   QStringLiteral("--day-format"), QString(), od, ile}));
    return true;
  }

  TFolderTestowy folder_;
  QString python_;

 private:
  QByteArray poprzedniaStrefa_;
  bool mialStrefe_ = false;
};

// Long lines come folded; the tests look at whole ones.
std::string Rozwin(std::string tekst) {
  for (const char* zgiecie : {"\r\n ", "\r\n\t"})
    for (auto p = tekst.find(zgiecie); p != std::string::npos; p = tekst.find(zgiecie, p))
      tekst.erase(p, 3);
  return tekst;
}

inline TPrzypomnienie Nowy() {
  TTabelaPrzypomnien t;
  return t[t.NowyWpis()];
}

// America/New_York as the files of other programs carry it.
[[maybe_unused]] const char* const kNowyJork =
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\n"
    "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\n"
    "DTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n";

}  // namespace
