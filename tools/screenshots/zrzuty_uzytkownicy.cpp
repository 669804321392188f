// Pictures of the profile window: the profile list, and the import page
// while searching and with the profiles found in a folder tree of the older
// program's data.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/formglowny.h"
#include "storage/blok.h"
#include "windows/formuserzy.h"
#include "zrzuty.h"

namespace {

// A folder of older data files; "user.dat" holds the profile's name.
void StaryProfil(const QString& folder, const QStringList& pliki, const char* nazwa,
                 const QDateTime& kiedy) {
  QDir().mkpath(folder);
  for (const QString& plik : pliki) {
    const QString sciezka = folder + QLatin1Char('/') + plik;
    if (plik == QLatin1String("user.dat")) {
      blok::ZapiszBlokDoPliku(sciezka, nazwa);
    } else {
      QFile f(sciezka);
      f.open(QIODevice::WriteOnly);
    }
    QFile f(sciezka);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(kiedy, QFileDevice::FileModificationTime);
  }
}

void Zrzuty(TFormGlowny& glowne) {
  QTemporaryDir dysk;
  const QString korzen = dysk.path();
  const QStringList wszystkie{QStringLiteral("user.dat"), QStringLiteral("alarms.dat"),
                              QStringLiteral("adress.dat"), QStringLiteral("notes.dat"),
                              QStringLiteral("passwd.dat")};
  StaryProfil(korzen + QStringLiteral("/Velmar/Organizer/Dane/Anna"), wszystkie, "Anna",
              QDateTime(QDate(2011, 4, 2), QTime(18, 42, 7)));
  StaryProfil(
      korzen + QStringLiteral("/Velmar/Organizer/Dane/Tomek"),
      {QStringLiteral("user.dat"), QStringLiteral("alarms.dat"), QStringLiteral("notes.dat")},
      "Tomek", QDateTime(QDate(2009, 11, 23), QTime(9, 5, 51)));
  StaryProfil(korzen + QStringLiteral("/Kopie/laptop 2012/Organizer/Anna Kowalska"), wszystkie,
              "Anna Kowalska", QDateTime(QDate(2012, 8, 30), QTime(21, 17, 44)));

  TFormUserzy& okno = *glowne.FormUserzy();
  okno.show();
  Zapisz(okno, QStringLiteral("profiles-list"));

  okno.btnImportujZmienTabClick();
  Zapisz(okno, QStringLiteral("profiles-import-empty"));

  // A picture taken inside the search, which it then stops.
  QMetaObject::invokeMethod(
      &okno,
      [&okno] {
        Zapisz(okno, QStringLiteral("profiles-import-searching"));
        okno.btnSzukajStopClick();
      },
      Qt::QueuedConnection);
  okno.Szukaj(korzen, true);

  okno.Szukaj(korzen, true);
  Zapisz(okno, QStringLiteral("profiles-import"));

  okno.resize(okno.minimumSize());
  Zapisz(okno, QStringLiteral("profiles-import-smallest"));
  okno.pgStrony()->setCurrentIndex(0);
  Zapisz(okno, QStringLiteral("profiles-list-smallest"));
  okno.hide();
}

static TRejestrZrzutow r("uzytkownicy", &Zrzuty);

}  // namespace
