/*
 * Moves reminders and contacts between the open profile's collections and iCalendar or vCard
 * files, and runs the dialogs for adding occasions and changing the language. Exports and imports
 * each share one helper that asks for the path through a replaceable file chooser; the format code
 * in ical and vcard works on text in memory. After an import that added something, the window is
 * told through its interfaces so that its views can follow. Every command except the language
 * change does nothing while no profile is open.
 */
#include "app/narzedzia.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include "app/sesja.h"
#include "calendar/frmdodajokazje.h"
#include "controls/modalnie.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "storage/ical.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/vcard.h"
#include "windows/formjezyk.h"
#include "windows/gospodarz.h"

namespace {

const QString kFiltrIcs = QStringLiteral("iCalendar (*.ics *.ical *.ifb *.icalendar)");
const QString kFiltrVcf = QStringLiteral("vCard (*.vcf *.vcard)");

QString DomyslnyWyborPliku(QWidget* rodzic, const QString& tytul, const QString& filtr,
                           const QString& nazwa, bool zapis) {
  // The documents folder where there is one, else the home folder.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The platform may name a documents folder that was never created, so its existence is checked
  // as well as the name.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString start = nazwa.isEmpty() ? folder : folder + QLatin1Char('/') + nazwa;
  return zapis ? PlikDoZapisu(rodzic, tytul, start, filtr)
               : PlikDoOtwarcia(rodzic, tytul, folder, filtr);
}

// The chooser is shared by all instances; returning a reference lets UstawWyborPliku assign to it,
// and the local static is set up on first use.
TNarzedzia::TWyborPliku& WyborPliku() {
  static TNarzedzia::TWyborPliku wybor = DomyslnyWyborPliku;
  return wybor;
}

// A menu caption as a window title: without the ellipsis that says a
// dialog follows.
QString TytulOkna(const char* klucz) {
  QString t = Fraza(klucz);
  while (t.endsWith(QChar(0x2026)) || t.endsWith(QLatin1Char('.'))) t.chop(1);
  // Trimming comes after the loop, so a space left before the removed dots goes too: "Import ..."
  // becomes "Import".
  return t.trimmed();
}

}  // namespace

void TNarzedzia::UstawWyborPliku(TWyborPliku wybor) {
  // An empty function brings back the default chooser, so the stored one can always be called.
  WyborPliku() = wybor ? std::move(wybor) : TWyborPliku(DomyslnyWyborPliku);
}

TNarzedzia::TNarzedzia(QWidget& okno, const TSesja& sesja, IGospodarzOkien& gospodarz,
                       IOknoNarzedzi& gospodarzNarzedzi)
    : okno_(okno), sesja_(sesja), gospodarz_(gospodarz), gospodarzNarzedzi_(gospodarzNarzedzi) {}

void TNarzedzia::EksportIcs() {
  if (!sesja_.Otwarta()) return;
  const int odp =
      KomunikatZPrzyciskami(komunikat::Pytanie, Fraza("Eksport_ics_urodziny"), QString(),
                            {komunikat::Tak, komunikat::Nie, komunikat::Anuluj});
  // No still exports, only without birthdays; any other answer than Yes or No cancels before a
  // file is asked for.
  if (odp != komunikat::Tak && odp != komunikat::Nie) return;
  ical::TOpcjeEksportu opcje;
  opcje.zUrodzinami = odp == komunikat::Tak;
  Eksportuj("Eksport_ics", kFiltrIcs, QStringLiteral("organizer.ics"),
            [&opcje] { return ical::Eksportuj(Przypomnienia(), &Kontakty(), opcje); });
}

void TNarzedzia::ImportIcs() {
  if (!sesja_.Otwarta()) return;
  std::string tresc;
  const QString plik = WczytajImport("Import_ics", kFiltrIcs, tresc);
  if (plik.isEmpty()) return;
  ical::TPodsumowanie podsumowanie;
  QString blad;
  if (!ical::Importuj(tresc, Przypomnienia(), podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return;
  }
  // The views are notified only when something was added, but the summary appears even for a count
  // of zero.
  if (podsumowanie.zaimportowane > 0) gospodarz_.PrzypomnieniaZmienione(true);
  Komunikat(komunikat::Informacja, ical::TekstPodsumowania(podsumowanie));
}

void TNarzedzia::EksportVcf() {
  if (!sesja_.Otwarta()) return;
  Eksportuj("Eksport_vcf", kFiltrVcf, QStringLiteral("contacts.vcf"),
            [] { return vcard::Eksportuj(Kontakty()); });
}

void TNarzedzia::ImportVcf() {
  if (!sesja_.Otwarta()) return;
  std::string tresc;
  const QString plik = WczytajImport("Import_vcf", kFiltrVcf, tresc);
  if (plik.isEmpty()) return;
  // The folder for the new contacts, shown as a tree.
  const TListaFolderow& drzewo = Kontakty().folders;
  QStringList nazwy;
  for (int i = 0; i < drzewo.Count(); ++i) {
    const TFolderObj* f = drzewo.FolderNr(i);
    // Row i stands for folder i, which the lookup after the dialog relies on. Each level indents
    // by four spaces, so level 2 gets eight.
    nazwy << QString(f->Poziom() * 4, QLatin1Char(' ')) + QString::fromStdString(f->name);
  }
  QInputDialog pytanie(&okno_);
  pytanie.setWindowTitle(TytulOkna("Import_vcf"));
  pytanie.setLabelText(Fraza("Import_vcf_folder"));
  pytanie.setComboBoxItems(nazwy);
  pytanie.setComboBoxEditable(false);
  if (PokazModalnie(pytanie) != QDialog::Accepted) return;
  const QString wybrany = pytanie.textValue();
  // The answer is compared with its indentation still in place; a text that is not found gives -1,
  // which max turns into the first row.
  const int32_t folder = drzewo.FolderNr(std::max<qsizetype>(0, nazwy.indexOf(wybrany)))->id;
  vcard::TPodsumowanie podsumowanie;
  QString blad;
  if (!vcard::Importuj(tresc, Kontakty(), folder, podsumowanie, &blad)) {
    BladOdczytuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + blad);
    return;
  }
  if (podsumowanie.zaimportowane > 0) {
    ZapiszKsiazke();
    gospodarzNarzedzi_.KontaktyZaimportowane();
  }
  Komunikat(komunikat::Informacja, vcard::TekstPodsumowania(podsumowanie));
}

void TNarzedzia::Eksportuj(const char* tytul, const QString& filtr, const QString& nazwa,
                           const std::function<std::string()>& tresc) {
  const QString plik = WyborPliku()(&okno_, TytulOkna(tytul), filtr, nazwa, true);
  // The content is built only once a path is chosen, and a failed write ends here without the
  // success message.
  if (plik.isEmpty() || !ZapiszPlikEksportu(plik, tresc())) return;
  Komunikat(
      komunikat::Informacja,
      Fraza("Eksport_zapisano").replace(QStringLiteral("%s"), QDir::toNativeSeparators(plik)));
}

// Returns an empty path both for a cancelled dialog and for a failed read, so callers need one
// test; the text is to be used only with a non-empty path.
QString TNarzedzia::WczytajImport(const char* tytul, const QString& filtr, std::string& tresc) {
  const QString plik = WyborPliku()(&okno_, TytulOkna(tytul), filtr, QString(), false);
  return !plik.isEmpty() && CzytajPlikImportu(plik, tresc) ? plik : QString();
}

void TNarzedzia::DodajSwieta() {
  if (!sesja_.Otwarta()) return;
  TfrmDodajOkazje okno(gospodarz_, &okno_);
  PokazModalnie(okno);
}

void TNarzedzia::ZmienJezyk() {
  // The leading :: reaches the free function; without it the name would find this method. When it
  // answers false, everything is saved before the event loop is told to end.
  if (!::ZmienJezyk(&okno_, [this] { return gospodarzNarzedzi_.ZastosujJezyk(); })) {
    gospodarzNarzedzi_.ZapiszWszystko();
    QApplication::quit();
  }
}
