#include "storage/starydane.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/cp1250.h"
#include "storage/hasla.h"
#include "storage/imieniny.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"

namespace starydane {

namespace {

// The older files' names, as the older program wrote them.
constexpr const char* kUzytkownik = "user.dat";
constexpr const char* kPrzypomnienia = "alarms.dat";
constexpr const char* kKontakty = "adress.dat";
constexpr const char* kNotatki = "notes.dat";
constexpr const char* kHasla = "passwd.dat";
constexpr const char* kImiona = "names.dat";
constexpr const char* kFolderNotatek = "notes";
constexpr const char* kRozszerzenieNotatki = ".dat";

// Signatures of the five data files; the header holds their first 13 characters.
constexpr const char* kSygnNotatek = "Organizerno100";
constexpr const char* kSygnHasel = "Organizerha100";
constexpr const char* kSygnKontaktow = "Organizerad100";
constexpr const char* kSygnPrzypomnien = "Organizervr100";
constexpr const char* kSygnImion = "Organizerim100";
constexpr int kDlugoscSygnatury = 13;

// The smallest size of a record in bytes (every text at least its 4-byte
// length): a count is believed only when that many records could still fit
// in what is left of the file.
constexpr qint64 kTekstMin = 4;
constexpr qint64 kNotatkaMin = 2 * kTekstMin + 8 + 1 + 4;
constexpr qint64 kHasloMin = 5 * kTekstMin + 1 + 4;
constexpr qint64 kKontaktMin = 11 * kTekstMin + 2 * (8 + 1 + 1 + 1) + 1 + 4 + 4;
constexpr qint64 kPrzypomnienieMin = 4 + 1 + 1 + 8 + 1 + 8 + 1 + 1 + 4 + 3 * kTekstMin + 3;
constexpr qint64 kImieMin = kTekstMin + 4;
constexpr qint64 kDataMin = 8;

// The holiday table after the reminders: one byte per (month, day), 12 × 31.
constexpr int kDniTablicy = 31;
constexpr int kTablicaSwiat = 12 * kDniTablicy;

// The older icon numbers 0 … 16; any other number is an alarm's icon.
constexpr std::array<const char*, 17> kStareIkony = {
    "*birthday*",  "*nameday*", "Apple.png",    "Beer.png",        "*reminder*", "Bin.png",
    "Book.png",    "Clock.png", "Computer.png", "Exclamation.png", "Gift.png",   "Heart.png",
    "Meeting.png", "Note.png",  "Pumpkin.png",  "Tools.png",       "TV.png"};

// How a holiday from the table becomes a reminder.
constexpr int32_t kPowtarzanieSwieta = PowtCoRok;
constexpr uint8_t kPriorytetSwieta = 2;
constexpr int kRokSwieta = 1900;

// A damaged older file: ends that file's import.
class TBladPliku : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Little-endian values from a file whose size is known; nothing is read
// past its end, and every count is weighed against the bytes left.
class TCzytnik {
 public:
  explicit TCzytnik(QIODevice& d) : d_(d) {}

  qint64 Zostalo() const { return d_.size() - d_.pos(); }

  void Bajty(char* cel, qint64 ile) {
    if (ile > Zostalo() || d_.read(cel, ile) != ile) throw TBladPliku("The file ends early");
  }
  uint8_t Bajt() {
    char b = 0;
    Bajty(&b, 1);
    return static_cast<uint8_t>(b);
  }
  // Any non-zero byte is true.
  bool Logiczna() { return Bajt() != 0; }
  int32_t Int32() {
    unsigned char b[4];
    Bajty(reinterpret_cast<char*>(b), 4);
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t(b[i]) << (8 * i);
    return static_cast<int32_t>(u);
  }
  double Double() {
    unsigned char b[8];
    Bajty(reinterpret_cast<char*>(b), 8);
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= uint64_t(b[i]) << (8 * i);
    return std::bit_cast<double>(u);
  }
  // A TDateTime the program can handle, or 0 for anything else (NaN,
  // infinities, years outside 1 … 9999).
  TDateTime Data() {
    const double d = Double();
    return dt::WZakresie(d) ? d : 0;
  }
  std::string Tekst() {
    try {
      return CzytajStaryTekst(d_);
    } catch (const std::exception& e) {
      throw TBladPliku(e.what());
    }
  }
  // A count of records of at least `najmniejszy` bytes each.
  int32_t Licznik(qint64 najmniejszy) {
    const int32_t n = Int32();
    if (n < 0 || n > Zostalo() / najmniejszy) throw TBladPliku("Impossible record count");
    return n;
  }
  // The folder reference v as the folder id v + 2; an id that cannot exist
  // gives -1, which no folder has.
  int32_t Folder() {
    const int64_t id = int64_t(Int32()) + 2;
    return id > 0 && id <= INT32_MAX ? static_cast<int32_t>(id) : -1;
  }
  bool Naglowek(const char* sygnatura) {
    char b[1 + kDlugoscSygnatury];
    if (Zostalo() < qint64(sizeof b)) return false;
    Bajty(b, qint64(sizeof b));
    return static_cast<unsigned char>(b[0]) >= kDlugoscSygnatury &&
           std::string_view(b + 1, kDlugoscSygnatury) ==
               std::string_view(sygnatura, kDlugoscSygnatury);
  }

 private:
  QIODevice& d_;
};

QString Sciezka(const QString& folder) {
  QString f = QDir::fromNativeSeparators(folder);
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return f;
}

QString ZUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The entries of one folder by name regardless of letter case: the older
// files were written on a system that does not tell letter cases apart.
// An exact match wins over one that differs in case.
class TWpisyFolderu {
 public:
  TWpisyFolderu(const QString& folder, QDir::Filters rodzaj) : folder_(Sciezka(folder)) {
    const QStringList nazwy =
        QDir(folder_).entryList(rodzaj | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& n : nazwy) {
      dokladne_.insert(n);
      const QString klucz = n.toLower();
      if (!nazwy_.contains(klucz)) nazwy_.insert(klucz, n);
    }
  }
  // The entry's path, or empty when the folder holds no such entry.
  QString Znajdz(const QString& nazwa) const {
    if (dokladne_.contains(nazwa)) return folder_ + nazwa;
    const auto it = nazwy_.constFind(nazwa.toLower());
    return it == nazwy_.cend() ? QString() : folder_ + it.value();
  }
  QString Znajdz(const char* nazwa) const { return Znajdz(QString::fromLatin1(nazwa)); }

 private:
  QString folder_;
  QSet<QString> dokladne_;
  QHash<QString, QString> nazwy_;  // lower case → the first entry listed
};

// Opens an older data file: a regular file only (never a pipe or a device,
// which could block or never end). False with the reason in `blad`.
bool Otworz(const QString& sciezka, QFile& plik, QString* blad = nullptr) {
  if (!QFileInfo(sciezka).isFile()) {
    if (blad) *blad = QStringLiteral("No such file: %1").arg(QDir::toNativeSeparators(sciezka));
    return false;
  }
  plik.setFileName(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) {
    if (blad) *blad = plik.errorString();
    return false;
  }
  if (plik.isSequential()) {
    if (blad) *blad = QStringLiteral("Not a file: %1").arg(QDir::toNativeSeparators(sciezka));
    return false;
  }
  return true;
}

// Elements whose folder reference named no folder go to the root folder.
void DoKorzenia(TElementObjLista& lista, int32_t korzen) {
  for (int i = 0; i < lista.Count(); ++i) {
    TElementObj* e = lista.Element(i);
    if (!lista.folders.ZnajdzFolder(e->folder_id)) e->folder_id = korzen;
  }
}

// The common shape of notes, passwords and contacts: header, count,
// records, then the folder section. The list is emptied only once the
// header and a believable count were read; after that a damaged file keeps
// what was read so far. Returns whether the list was replaced.
template <typename T, typename F>
bool ImportujListe(const QString& sciezka, const char* sygnatura, qint64 rekordMin,
                   const char* kluczKorzenia, TListaElementow<T>& lista, F&& czytajRekord) {
  QFile plik;
  if (!Otworz(sciezka, plik)) return false;
  TCzytnik c(plik);
  int32_t ile = 0;
  try {
    if (!c.Naglowek(sygnatura)) return false;
    ile = c.Licznik(rekordMin);
  } catch (const TBladPliku&) {
    return false;
  }
  lista.Wyczysc();
  TWezelFolderu* korzen = nullptr;
  try {
    for (int32_t i = 0; i < ile; ++i) {
      auto rekord = std::make_unique<T>();
      czytajRekord(c, *rekord);
      lista.Dodaj(std::move(rekord));
    }
    korzen = lista.folders.DodajFolderDo(Fraza(kluczKorzenia).toStdString(), -1);
    const int32_t folderow = c.Licznik(kTekstMin);
    for (int32_t i = 0; i < folderow; ++i)
      lista.folders.DodajFolderDo(c.Tekst(), korzen->folder.id)->folder.folded = true;
  } catch (const TBladPliku&) {
    // What was read stays.
  }
  if (!korzen) korzen = lista.folders.DodajFolderDo(Fraza(kluczKorzenia).toStdString(), -1);
  DoKorzenia(lista, korzen->folder.id);
  return true;
}

bool ImportujNotatki(const TWpisyFolderu& pliki) {
  return ImportujListe(pliki.Znajdz(kNotatki), kSygnNotatek, kNotatkaMin, "notes_root", Notatki(),
                       [](TCzytnik& c, TNotkaObj& n) {
                         n.name = c.Tekst();
                         n.filename = c.Tekst();
                         n.date = c.Data();
                         n.deleted = c.Logiczna();
                         n.folder_id = c.Folder();
                       });
}

// The body files beside the older "notes.dat" that the open profile does
// not have yet.
void KopiujTekstyNotatek(const QString& folder) {
  const QString folderNotatek = TWpisyFolderu(folder, QDir::Dirs).Znajdz(kFolderNotatek);
  if (folderNotatek.isEmpty()) return;
  const TWpisyFolderu teksty(folderNotatek, QDir::Files);
  TListaNotatek& lista = Notatki();
  for (int i = 0; i < lista.Count(); ++i) {
    const std::string& nazwa = lista[i].filename;
    QString cel;
    if (!SciezkaNotatki(nazwa, cel)) continue;  // also refuses names that are not plain
    const QString zrodlo = teksty.Znajdz(ZUtf8(nazwa));
    if (zrodlo.isEmpty() || QFileInfo::exists(cel)) continue;
    std::string tekst;
    QFile plik;
    QString blad;
    try {
      if (Otworz(zrodlo, plik, &blad)) tekst = CzytajStaryTekst(plik);
      else BladOdczytuPliku(blad);
    } catch (const std::exception& e) {
      BladOdczytuPliku(QString::fromUtf8(e.what()));
      tekst.clear();
    }
    ZapiszTekstNotatki(nazwa, tekst);
  }
}

void ImportujHasla(const TWpisyFolderu& pliki) {
  const TDateTime teraz = Zegar().Teraz();
  ImportujListe(pliki.Znajdz(kHasla), kSygnHasel, kHasloMin, "passwd_root", Hasla(),
                [teraz](TCzytnik& c, THasloObj& h) {
                  h.name = c.Tekst();
                  h.login = c.Tekst();
                  h.pass = c.Tekst();
                  h.url = c.Tekst();
                  h.info = c.Tekst();
                  h.deleted = c.Logiczna();
                  h.folder_id = c.Folder();
                  h.date = teraz;
                });
}

void ImportujKontakty(const TWpisyFolderu& pliki) {
  ImportujListe(pliki.Znajdz(kKontakty), kSygnKontaktow, kKontaktMin, "contact_root", Kontakty(),
                [](TCzytnik& c, TAdresObj& k) {
                  k.firstname = c.Tekst();
                  k.lastname = c.Tekst();
                  k.nickname = c.Tekst();
                  k.titles = c.Tekst();
                  k.street = c.Tekst();
                  k.city = c.Tekst();
                  k.country = c.Tekst();
                  PodpowiedziAdresow().DodajMiasto(k.city);
                  PodpowiedziAdresow().DodajKraj(k.country);
                  k.phonenumbers = c.Tekst();
                  k.emails = c.Tekst();
                  k.websites = c.Tekst();
                  k.info = c.Tekst();
                  k.birthday = c.Data();
                  k.birthday_enabled = c.Logiczna();
                  k.birthday_reminder = c.Logiczna();
                  k.birthday_early_reminder = c.Bajt();
                  k.nameday = c.Data();
                  k.nameday_enabled = c.Logiczna();
                  k.nameday_reminder = c.Logiczna();
                  k.nameday_early_reminder = c.Bajt();
                  k.deleted = c.Logiczna();
                  k.folder_id = c.Folder();
                  k.contact_type = static_cast<uint8_t>(uint32_t(c.Int32()) & 0xFF);
                  k.uid = NowyUidKontaktu();
                });
}

void CzytajPrzypomnienie(TCzytnik& c, TPrzypomnienie& p) {
  p.repeating = c.Int32();
  p.priority = c.Bajt();
  const uint8_t ikona = c.Bajt();
  p.icon = ikona < kStareIkony.size() ? kStareIkony[ikona] : "*reminder*";
  p.fromdate = c.Data();
  c.Bajt();  // not used
  p.todate = c.Data();
  p.todate_enabled = c.Logiczna();
  p.anniversary_enabled = c.Logiczna();
  p.anniversary = c.Int32();
  p.name = c.Tekst();
  p.content = c.Tekst();
  p.soundfile = c.Tekst();
  p.deleted = c.Logiczna();
  p.type = c.Bajt();
  p.deleteaftershow = c.Logiczna();
}

// The table takes the file's N reminders in place of its own: entry i is
// cleared and read over. Entries that could not be read are dropped rather
// than left blank; the holidays come only from a file read to its end.
void ImportujPrzypomnienia(const TWpisyFolderu& pliki) {
  QFile plik;
  if (!Otworz(pliki.Znajdz(kPrzypomnienia), plik)) return;
  TCzytnik c(plik);
  int32_t ile = 0;
  try {
    if (!c.Naglowek(kSygnPrzypomnien)) return;
    ile = c.Licznik(kPrzypomnienieMin);
  } catch (const TBladPliku&) {
    return;
  }
  TTabelaPrzypomnien& tabela = Przypomnienia();
  const auto przytnij = [&tabela](int ile) {
    while (tabela.LiczbaWpisow() > ile) tabela.UsunWpis(tabela.LiczbaWpisow() - 1);
  };
  std::array<char, kTablicaSwiat> swieta{};
  int32_t wczytane = 0;
  try {
    for (; wczytane < ile; ++wczytane) {
      if (wczytane < tabela.LiczbaWpisow()) tabela.WyczyscWpis(wczytane);
      else tabela.NowyWpis();
      CzytajPrzypomnienie(c, tabela[wczytane]);
    }
    przytnij(ile);
    c.Bajty(swieta.data(), kTablicaSwiat);
  } catch (const TBladPliku&) {
    przytnij(wczytane);
    return;
  }
  const std::string nazwa = Fraza("Swieto_skonwertowane").toStdString();
  for (int miesiac = 1; miesiac <= 12; ++miesiac) {
    for (int dzien = 1; dzien <= kDniTablicy; ++dzien) {
      if (swieta[std::size_t((miesiac - 1) * kDniTablicy + dzien - 1)] == 0) continue;
      // Days the year 1900 does not have (30 February, 31 April, also
      // 29 February: 1900 was no leap year) are skipped.
      TDateTime data = 0;
      if (!dt::SprobujZCzesci(kRokSwieta, miesiac, dzien, 0, 0, 0, 0, data)) continue;
      TPrzypomnienie& p = tabela[tabela.NowyWpis()];
      p.special_occasion = true;
      p.holiday = true;
      p.fromdate = data;
      p.type = uint8_t(TRodzajPrzypomnienia::Notka);
      p.repeating = kPowtarzanieSwieta;
      p.priority = kPriorytetSwieta;
      p.icon = "*note*";
      p.name = nazwa;
    }
  }
}

// The built-in names, replaced by the older file's only when all of it
// could be read. Dates the program cannot handle are skipped.
void ImportujImieniny(const TWpisyFolderu& pliki) {
  WczytajWbudowaneImieniny(Imieniny());
  QFile plik;
  if (!Otworz(pliki.Znajdz(kImiona), plik)) return;
  TCzytnik c(plik);
  try {
    if (!c.Naglowek(kSygnImion)) return;
    const int32_t ile = c.Licznik(kImieMin);
    TImieniny imiona;
    imiona.Rezerwuj(ile);
    for (int32_t i = 0; i < ile; ++i) {
      TImie wpis;
      wpis.name = c.Tekst();
      const int32_t dat = c.Licznik(kDataMin);
      wpis.dates.reserve(std::size_t(dat));
      for (int32_t j = 0; j < dat; ++j) {
        const QDate d = dt::Data(c.Double());
        if (d.isValid()) wpis.dates.push_back({uint8_t(d.day()), uint8_t(d.month())});
      }
      imiona.Dodaj(std::move(wpis));
    }
    Imieniny() = std::move(imiona);
  } catch (const TBladPliku&) {
    // The built-in names stay.
  }
}

}  // namespace

std::string Cp1250DoUtf8(std::string_view tekst) {
  std::string wynik;
  wynik.reserve(tekst.size());
  // The five bytes the code page leaves undefined come out as the C1
  // control characters of the same number, so no byte is lost.
  for (const char z : tekst)
    cp1250::DopiszUtf8(static_cast<unsigned char>(z),
                       [&wynik](unsigned char b) { wynik += static_cast<char>(b); });
  return wynik;
}

std::string CzytajStaryTekst(QIODevice& strumien) {
  return Cp1250DoUtf8(blok::CzytajBlok(strumien));
}

QString NazwaStaregoProfilu(const QString& folder, QString* blad) {
  QString sciezka = TWpisyFolderu(folder, QDir::Files).Znajdz(kUzytkownik);
  if (sciezka.isEmpty()) sciezka = Sciezka(folder) + QLatin1String(kUzytkownik);
  QFile plik;
  QString powod;
  try {
    if (Otworz(sciezka, plik, &powod)) return ZUtf8(CzytajStaryTekst(plik));
  } catch (const std::exception& e) {
    powod = QString::fromUtf8(e.what());
  }
  if (blad) *blad = powod;
  return {};
}

void PrzejmijStareDane(const QString& folder) {
  if (!Lokalizacje().ProfilOtwarty()) return;
  const QString sciezka = Sciezka(folder);
  const TWpisyFolderu pliki(sciezka, QDir::Files);

  // Bodies come over only for notes taken from "notes.dat": the profile's
  // own notes never get texts from the older folder.
  if (ImportujNotatki(pliki)) {
    TListaNotatek& notatki = Notatki();
    for (int i = 0; i < notatki.Count(); ++i) notatki[i].filename += kRozszerzenieNotatki;
    KopiujTekstyNotatek(sciezka);
  }
  ImportujHasla(pliki);
  ImportujKontakty(pliki);
  ImportujPrzypomnienia(pliki);
  ImportujImieniny(pliki);
}

void ImportujStareDane(const QString& folder) {
  if (!Lokalizacje().ProfilOtwarty()) return;
  PrzejmijStareDane(folder);
  ZapiszNotatki();
  ZapiszHasla();
  ZapiszKsiazke();
  ZapiszPrzypomnienia();
  ZapiszImieniny();
}

bool SprawdzStaryProfil(const QString& folder, TStaryProfil& profil) {
  profil = TStaryProfil{};
  profil.folder = folder;
  const TWpisyFolderu pliki(folder, QDir::Files);
  for (const char* nazwa : {kUzytkownik, kPrzypomnienia, kKontakty, kNotatki, kHasla}) {
    const QString sciezka = pliki.Znajdz(nazwa);
    if (sciezka.isEmpty()) continue;
    ++profil.pliki;
    const QDateTime czas = QFileInfo(sciezka).lastModified();
    if (!profil.najnowszy.isValid() || czas > profil.najnowszy) profil.najnowszy = czas;
  }
  profil.kompletny = profil.pliki == 5;
  return profil.pliki >= 2;
}

int SzukajStarychProfili(const QString& folder, bool rekurencyjnie, const TSzukanie& szukanie) {
  // Walked with a stack of its own, so that no depth of folders can
  // exhaust the call stack. Each folder is examined after its sub-folders.
  struct TPoziom {
    QString folder;
    QStringList podfoldery;
    qsizetype nastepny = 0;
  };
  int odwiedzone = 0;
  std::vector<TPoziom> stos;
  const auto wejdz = [&](const QString& f) {
    ++odwiedzone;
    if (odwiedzone % 100 == 0 && szukanie.postep) szukanie.postep(f);
    TPoziom p{f, {}, 0};
    if (rekurencyjnie) {
      const QString baza = Sciezka(f);
      const QFileInfoList wpisy = QDir(baza).entryInfoList(
          QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
      for (const QFileInfo& w : wpisy)
        if (w.isDir() && !w.isSymLink() && !w.isJunction()) p.podfoldery << baza + w.fileName();
    }
    stos.push_back(std::move(p));
  };

  wejdz(folder);
  while (!stos.empty()) {
    TPoziom& szczyt = stos.back();
    if (szczyt.nastepny < szczyt.podfoldery.size()) {
      const QString podfolder = szczyt.podfoldery[szczyt.nastepny++];
      wejdz(podfolder);
      continue;
    }
    const QString f = std::move(szczyt.folder);
    stos.pop_back();
    if (!TWpisyFolderu(f, QDir::Files).Znajdz(kUzytkownik).isEmpty()) {
      TStaryProfil profil;
      if (SprawdzStaryProfil(f, profil) && szukanie.znaleziony) szukanie.znaleziony(profil);
    }
    if (szukanie.przerwij && szukanie.przerwij()) break;
  }
  return odwiedzone;
}

}  // namespace starydane
