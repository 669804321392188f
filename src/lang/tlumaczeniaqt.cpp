/*
 * Matches a language name to a locale and keeps at most one Qt translator installed for it. The
 * former one goes first, so English, an unknown name or a failed load leaves Qt with its built-in
 * texts.
 */
#include "lang/tlumaczeniaqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QLocale LokalizacjaJezyka(const QString& nazwaJezyka) {
  const QString nazwa = nazwaJezyka.trimmed();
  if (nazwa.isEmpty()) return QLocale::c();
  // The program's own two first, without walking every locale.
  if (nazwa.compare(QStringLiteral("Polski"), Qt::CaseInsensitive) == 0)
    return QLocale(QLocale::Polish, QLocale::Poland);
  if (nazwa.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0)
    return QLocale(QLocale::English, QLocale::UnitedStates);
  const auto lokalizacje =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // The first hit is enough, as only its language is kept and Qt chooses the territory: "Deutsch"
  // and "German" both give German.
  for (const QLocale& l : lokalizacje) {
    if (l.language() == QLocale::C) continue;
    if (l.nativeLanguageName().compare(nazwa, Qt::CaseInsensitive) == 0 ||
        QLocale::languageToString(l.language()).compare(nazwa, Qt::CaseInsensitive) == 0)
      return QLocale(l.language());
  }
  return QLocale::c();
}

bool ZaladujTlumaczeniaQt(const QString& nazwaJezyka) {
  // Qt stores only the pointer, so the translator has to live while it is installed.
  static std::unique_ptr<QTranslator> zainstalowany;
  if (zainstalowany) {
    QCoreApplication::removeTranslator(zainstalowany.get());
    zainstalowany.reset();
  }
  const QLocale lokalizacja = LokalizacjaJezyka(nazwaJezyka);
  // Qt speaks English by itself.
  if (lokalizacja.language() == QLocale::C || lokalizacja.language() == QLocale::English)
    return true;
  // Held locally until it has loaded; a failure frees it and leaves zainstalowany empty.
  auto tlumacz = std::make_unique<QTranslator>();
  if (!tlumacz->load(lokalizacja, QStringLiteral("qt"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(tlumacz.get());
  // Moving the unique_ptr keeps the object's address, so the installed pointer stays valid.
  zainstalowany = std::move(tlumacz);
  return true;
}
