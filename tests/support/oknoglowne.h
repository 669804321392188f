/*
 * The constructor swaps process-wide state for test values and the destructor sets defaults again,
 * so only one such object should live at a time, and a main window should be created after it and
 * destroyed before it. OstatniProfil prepares files on disk for a start that comes later.
 */
#pragma once
// What a test of the whole main window needs: its own settings and data
// folders, the clock at 15 December 2026, 09:00, empty settings, and Polish
// chosen on the first start without the chooser. Everything is given back
// when the object goes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QString>

#include "app/formglowny.h"
#include "lang/frazy.h"
#include "model/dataczas.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"
#include "windows/formjezyk.h"

class TSrodowiskoOknaGlownego {
 public:
  TSrodowiskoOknaGlownego() {
    qputenv("XDG_CONFIG_HOME", folder.Plik(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.Plik(QStringLiteral("data")).toLocal8Bit());
    zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 0));
    UstawZegar(&zegar);
    Lokalizacje().UstawProfil(QString());
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    Ustawienia() = TUstawieniaUzytkownika{};
    TFormGlowny::UstawWyborJezyka([](QWidget*) {
      KonfiguracjaGlowna().selected_language = "Polski";
      KonfiguracjaGlowna().show_language_selection = false;
      return true;
    });
  }
  ~TSrodowiskoOknaGlownego() {
    // The global clock points at the member zegar, which is destroyed right after this body, so it
    // has to be detached first.
    UstawZegar(nullptr);
    TFormGlowny::UstawWyborJezyka([](QWidget* rodzic) { return PokazWyborJezyka(rodzic); });
    Lokalizacje().UstawProfil(QString());
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    Ustawienia() = TUstawieniaUzytkownika{};
  }
  TSrodowiskoOknaGlownego(const TSrodowiskoOknaGlownego&) = delete;
  TSrodowiskoOknaGlownego& operator=(const TSrodowiskoOknaGlownego&) = delete;

  // Spelled out by hand below the two XDG folders set in the constructor; these paths and those in
  // OstatniProfil must change together.
  QString FolderGlowny() const {
    return folder.Plik(QStringLiteral("config/Kestrane/Velmars Personal Organizer/"));
  }
  QString FolderUzytkownikow() const {
    return folder.Plik(QStringLiteral("data/Kestrane/Velmars Personal Organizer/Users/"));
  }
  // The profile the next start opens.
  void OstatniProfil(const QString& nazwa) {
    QDir().mkpath(FolderUzytkownikow() + nazwa);
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(FolderUzytkownikow() + nazwa + QStringLiteral("/user.dat"),
                                        nazwa.toStdString()));
    // A separate object, so only the file changes and the settings in memory stay as they are.
    TKonfiguracjaGlowna k;
    k.last_username = nazwa.toStdString();
    k.show_language_selection = false;
    folder.Zapisz(QStringLiteral("config/Kestrane/Velmars Personal Organizer/mainconfig.xml"),
                  QByteArray::fromStdString(konfiguracja::Dokument(k)));
  }

  TFolderTestowy folder;
  TZegarUstawiany zegar;
};
