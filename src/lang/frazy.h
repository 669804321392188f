#pragma once
// The phrase list: every text the user sees is looked up here by its key.
// A language file "Lng/<name>.lng" fills it, one key=text pair per line.

#include <QHash>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

class TPhraseList {
 public:
  // The text stored for the key; empty when the key is unknown. Never fails.
  QString Fraza(std::string_view klucz) const;
  // Turns every "\n" (backslash, n) in the text into "\r\n" and stores the pair.
  void DodajFraze(std::string_view klucz, std::string_view tekst);
  void Wyczysc();
  // Empties the table and reads the file. Throws std::runtime_error when the
  // file cannot be opened or read.
  void WczytajPlikJezyka(const QString& sciezka);
  int Ile() const { return static_cast<int>(frazy_.size()); }
  bool Ma(std::string_view klucz) const;

 private:
  QHash<QByteArray, QString> frazy_;
};

// The program-wide phrase list.
TPhraseList& Frazy();
// Shorthand for Frazy().Fraza(klucz).
QString Fraza(std::string_view klucz);
// The phrase, or `zapas` where the table has none (no language loaded yet,
// or a language file without the key).
QString FrazaLub(std::string_view klucz, const QString& zapas);
// The phrase of a numbered key: `prefiks` followed by the number as two
// digits ("miesd_" and 1 give "miesd_01").
QString FrazaNr(std::string_view prefiks, int nr);
// The text with its "%s" places filled by the values in turn; places beyond
// the values stay as they are, values beyond the places are left out, and a
// "%s" a value brings is not filled.
QString WstawWartosci(QString tekst, std::initializer_list<QString> wartosci);

// The ordinal of `n` as the language writes it ("36." in Polish, "36th" in
// English): the phrase "porzadkowa_" with the last two digits of n, else
// the one with its last digit, else "porzadkowa", its "%s" the number; a
// language without any of them gives "36.".
QString LiczbaPorzadkowa(int n);
// A day of a month as the language writes it ("16. grudnia", "16
// December"): the phrase "data_dzien_miesiac" with the day and the month's
// name after a day ("miesd_"), in that order; with the year, followed by the
// year and the phrase "_r" ("16. grudnia 2026 r.", "16 December 2026").
QString DataDnia(int dzien, int miesiac);
QString DataDnia(int dzien, int miesiac, int rok);

// Folder that holds the language files (with a trailing "/"); set at start.
void UstawFolderJezykow(const QString& folder);
QString FolderJezykow();

// Loads "Lng/<name>.lng" into the program-wide list. True on success; any
// failure gives false (the table is then empty or holds what was read).
bool WczytajJezyk(const QString& nazwa);
// For the command line, which prints a translated word only now and then:
// the language is loaded on the first look-up of a phrase instead of now
// (`zapasowy`, when not empty, instead of it when it does not load). A
// later WczytajJezyk puts this off.
void WczytajJezykPrzyPotrzebie(const QString& nazwa, const QString& zapasowy);
// Drops a language that no look-up has needed yet: it is not read at all.
void ZapomnijJezykPrzyPotrzebie();
// The name of the language last loaded by WczytajJezyk; empty before.
QString ZaladowanyJezyk();
// The language used when none was chosen, or when the chosen one cannot be
// loaded: "Polski".
QString JezykDomyslny();
