// Crash and disk-full torture of the data-file saves.
//
//   organizer_torture [--kills N] [--reminders M] [--seed S] [--folder DIR]
//
// A child process (this program again, in its child mode) saves a large
// synthetic profile round after round through the program's own save path
// (ZapiszPlikDanych: temporary file, flush, day's backup, replacement),
// the passwords both plain and as the encrypted file of a master password. Each
// round changes every data file and moves the clock on by a day, so every
// save also makes a backup and thins the older ones. Before a round the
// child writes "S <round>" on its standard output, after it "D <round>".
// The parent kills the child with SIGKILL at random moments, then checks:
//   - every data file loads completely with the program's own loaders and
//     its bytes equal the file as it was before or after the interrupted
//     save (the parent repeats the same changes to know both); the
//     encrypted file must open, and its document equal one of the two;
//   - at most bak_files_count backups of each file exist, each of which
//     loads completely; at most one temporary file and one half-made backup
//     of each are left behind (the next save removes them).
// Then the disk-full cases: a save that meets a file-size limit (RLIMIT_FSIZE
// with SIGXFSZ ignored) while writing the new file, and one that meets it
// while copying the backup, must leave every file and backup as it was and
// show the translated write-error message.
//
// Exit code 0 when every check held; the summary goes to standard output.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "generator.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "platform/zegar.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "storage/sejf.h"

namespace {

constexpr const char* kProfil = "Tortura";
constexpr int kKopii = 3;  // bak_files_count of the profile
constexpr int kPlikow = 5;
// The last is the encrypted passwords file of a profile with a master
// password: its saves seal a document that the checks compare unsealed
// (every save has a nonce of its own, so the bytes never repeat).
constexpr int kSejf = 4;
const char* const kPliki[kPlikow] = {"reminders.xml", "addressbook.xml", "notes.xml",
                                     "passwords.xml", "passwords-encrypted.dat"};
constexpr const char* kHasloGlowne = "Hasło główne tortury";
// Small costs: each kill starts a process that derives the key again.
constexpr sejf::TKoszt kKoszt{1, 64};
const TDateTime kDzien0 = dt::ZCzesci(2026, 1, 1, 12, 0);

using TDokumenty = std::array<std::string, kPlikow>;
using TLiczby = std::array<int, kPlikow>;

// ---------------------------------------------------------------------------
// The profile, its changes and its files

TZegarUstawiany& ZegarTortury() {
  static TZegarUstawiany zegar(kDzien0);
  return zegar;
}

// Locations, settings, language and clock of a profile under `korzen`.
void Przygotuj(const QString& korzen) {
  Lokalizacje().Ustaw(korzen + QStringLiteral("/main/"), korzen + QStringLiteral("/users/"));
  Lokalizacje().UstawProfil(QString::fromLatin1(kProfil));
  QDir().mkpath(Lokalizacje().FolderUzytkownika());
  Ustawienia().bak_files_count = kKopii;
  UstawFolderJezykow(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/"));
  WczytajJezyk(QStringLiteral("English"));
  UstawZegar(&ZegarTortury());
}

QString Sciezka(int plik) {
  return Lokalizacje().FolderUzytkownika() + QString::fromLatin1(kPliki[plik]);
}

// Change of round `r`: every file gets a different record, and now and then
// one more, so that sizes change too.
void Zmien(TProfilSyntetyczny& p, int r) {
  const std::string znacznik = " #" + std::to_string(r);
  auto& t = p.przypomnienia;
  t[int((r * 7919u) % unsigned(t.LiczbaWpisow()))].name = "Zmiana" + znacznik;
  if (r % 3 == 0) {
    TPrzypomnienie& n = t[t.NowyWpis()];
    n.name = "Nowe" + znacznik;
    n.fromdate = kDzien0 + r;
  }
  auto& k = p.kontakty;
  k[int((r * 104729u) % unsigned(k.Count()))].city = "Miasto" + znacznik;
  if (r % 4 == 0) {
    TAdresObj& n = k.Nowy();
    n.folder_id = k[0].folder_id;
    n.lastname = "Nowy" + znacznik;
  }
  auto& n = p.notatki;
  n[int((r * 31u) % unsigned(n.Count()))].name = "Notatka" + znacznik;
  auto& h = p.hasla;
  h[int((r * 17u) % unsigned(h.Count()))].pass = "Hasło" + znacznik;
}

std::string Dokument(const TProfilSyntetyczny& p, int plik) {
  switch (plik) {
    case 0: return przypomnieniaxml::Dokument(p.przypomnienia);
    case 1: return ksiazka::Dokument(p.kontakty);
    case 2: return notatki::Dokument(p.notatki);
    case 3: return hasla::Dokument(p.hasla, kProfil);
    default: {
      const TTekstChroniony jawny = hasla::DokumentJawny(p.hasla);
      return std::string(jawny.data(), jawny.size());
    }
  }
}

// The key of this process's saves of the encrypted file.
const sejf::TKlucz& KluczSejfu() {
  static const std::optional<sejf::TKlucz> klucz = sejf::TKlucz::Nowy(kHasloGlowne, kKoszt);
  if (!klucz) std::abort();
  return *klucz;
}

// The bytes a save writes: the document itself, or sealed.
std::string Zapisywane(const TProfilSyntetyczny& p, int plik) {
  const std::string d = Dokument(p, plik);
  return plik == kSejf ? sejf::Zapieczetuj(d, KluczSejfu()) : d;
}

// What a file holds, to compare with the documents: its bytes, or for the
// encrypted file the unsealed document (nothing when it does not open).
std::optional<std::string> Tresc(int plik, const std::string& bajty, QString* blad = nullptr) {
  if (plik != kSejf) return bajty;
  sejf::TGranice granice;
  granice.najwiecejPamieciKiB = kKoszt.pamiecKiB;
  std::optional<sejf::TKlucz> klucz;
  chroniona::TBufor dokument;
  const sejf::TBlad b = sejf::Otworz(bajty, kHasloGlowne, granice, klucz, dokument);
  if (b != sejf::TBlad::Brak) {
    if (blad) *blad = QString::fromLatin1(sejf::Opis(b));
    return std::nullopt;
  }
  return std::string(dokument.Widok());
}

TLiczby Liczby(const TProfilSyntetyczny& p) {
  return {p.przypomnienia.LiczbaWpisow(), p.kontakty.Count(), p.notatki.Count(), p.hasla.Count(),
          p.hasla.Count()};
}

// Saves round `r` as the program does: each file through ZapiszPlikDanych on
// day r. False when any save reported a failure.
bool ZapiszRunde(const TProfilSyntetyczny& p, int r) {
  ZegarTortury().Ustaw(kDzien0 + r);
  bool ok = true;
  for (int f = 0; f < kPlikow; ++f) ok = ZapiszPlikDanych(Sciezka(f), Zapisywane(p, f)) && ok;
  return ok;
}

// Loads a file with the program's loader; the number of records read, or
// nothing when the load failed.
std::optional<int> Wczytaj(const QString& plik, int rodzaj, QString& blad) {
  switch (rodzaj) {
    case 0: {
      TTabelaPrzypomnien t;
      if (!przypomnieniaxml::Wczytaj(plik, t, ListaIkon(), &blad)) return std::nullopt;
      return t.LiczbaWpisow();
    }
    case 1: {
      TListaKontaktow l;
      if (!ksiazka::Wczytaj(plik, l, "Kontakty", nullptr, &blad)) return std::nullopt;
      return l.Count();
    }
    case 2: {
      TListaNotatek l;
      if (!notatki::Wczytaj(plik, l, "Notatki", 0, &blad)) return std::nullopt;
      return l.Count();
    }
    case 3: {
      TListaHasel l;
      if (!hasla::Wczytaj(plik, l, "Hasła", kProfil, 0, &blad)) return std::nullopt;
      return l.Count();
    }
    default: {
      std::string bajty;
      if (sejf::CzytajPlik(plik, {}, bajty, &blad) != sejf::TBlad::Brak) return std::nullopt;
      std::optional<std::string> dokument = Tresc(kSejf, bajty, &blad);
      if (!dokument) return std::nullopt;
      TListaHasel l;
      if (!hasla::WczytajJawny(dokument->data(), dokument->size(), l, "Hasła", 0, &blad))
        return std::nullopt;
      return l.Count();
    }
  }
}

bool CzytajPlik(const QString& sciezka, std::string& tresc) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray b = f.readAll();
  tresc.assign(b.constData(), std::size_t(b.size()));
  return true;
}

// Message boxes of the core, kept for the checks (and never shown).
class TPrezenterZapisu : public komunikat::IPrezenter {
 public:
  TPrezenterZapisu() { komunikat::UstawPrezenter(this); }
  ~TPrezenterZapisu() override { komunikat::UstawPrezenter(nullptr); }
  int Pokaz(const komunikat::TOpisOkna& okno) override {
    pokazane.push_back(okno);
    return komunikat::OK;
  }
  std::vector<komunikat::TOpisOkna> pokazane;
};

// Writes the whole text to a descriptor (a pipe to the parent).
void Napisz(int fd, const std::string& tekst) {
  const char* p = tekst.data();
  std::size_t ile = tekst.size();
  while (ile > 0) {
    const ssize_t n = ::write(fd, p, ile);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::_exit(5);
    }
    p += n;
    ile -= std::size_t(n);
  }
}

// ---------------------------------------------------------------------------
// Child modes

// Saves round after round from round `start` on until killed.
int DzieckoZapisow(const QString& korzen, int ile, uint32_t ziarno, int start) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  Przygotuj(korzen);
  TPrezenterZapisu prezenter;
  TProfilSyntetyczny p;
  GenerujProfil(ile, ziarno, p);
  for (int r = 1; r < start; ++r) Zmien(p, r);
  for (int r = start;; ++r) {
    Zmien(p, r);
    Napisz(1, "S " + std::to_string(r) + "\n");
    if (!ZapiszRunde(p, r)) {
      for (const auto& o : prezenter.pokazane) Napisz(1, "E " + o.tresc.toStdString() + "\n");
      return 3;
    }
    Napisz(1, "D " + std::to_string(r) + "\n");
  }
}

// One save of round `runda` under a file-size limit of `limit` bytes; the
// save must fail and show exactly one write-error message. Writes the
// message on standard output; exit code 0 when it was as expected.
int DzieckoPelnegoDysku(const QString& korzen, int ile, uint32_t ziarno, int runda, long limit) {
  Przygotuj(korzen);
  TPrezenterZapisu prezenter;
  TProfilSyntetyczny p;
  GenerujProfil(ile, ziarno, p);
  for (int r = 1; r <= runda; ++r) Zmien(p, r);
  if (runda < 0) {
    // Far fewer reminders: a new file much smaller than the present one.
    TTabelaPrzypomnien& t = p.przypomnienia;
    while (t.LiczbaWpisow() > ile / 4) t.UsunWpis(t.LiczbaWpisow() - 1);
  }
  const std::string dokument = Dokument(p, 0);
  const rlimit granica{rlim_t(limit), rlim_t(limit)};
  ::signal(SIGXFSZ, SIG_IGN);
  if (::setrlimit(RLIMIT_FSIZE, &granica) != 0) return 6;
  ZegarTortury().Ustaw(kDzien0 + 100);
  const bool zapisane = ZapiszPlikDanych(Sciezka(0), dokument);
  for (const auto& o : prezenter.pokazane)
    Napisz(1, std::to_string(o.rodzaj) + " " + o.tresc.toStdString() + "\n");
  if (zapisane) return 7;
  if (prezenter.pokazane.size() != 1) return 8;
  const komunikat::TOpisOkna& o = prezenter.pokazane.front();
  const QString fraza = Fraza("Wystpi_bd_podczas_zapisu_pliku");
  if (o.rodzaj != komunikat::Blad || fraza.isEmpty() ||
      !o.tresc.startsWith(fraza + QStringLiteral("\r\n")) ||
      !o.tresc.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
    return 9;
  return 0;
}

// ---------------------------------------------------------------------------
// The parent

struct TDziecko {
  pid_t pid = -1;
  int wyjscie = -1;  // read end of the child's standard output
  std::string odebrane;
};

TDziecko Uruchom(const std::vector<std::string>& argumenty) {
  int potok[2];
  if (::pipe2(potok, O_CLOEXEC) != 0) std::perror("pipe"), std::exit(2);
  std::vector<char*> argv;
  for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) std::perror("fork"), std::exit(2);
  if (pid == 0) {
    ::dup2(potok[1], 1);
    ::execv("/proc/self/exe", argv.data());
    ::_exit(127);
  }
  ::close(potok[1]);
  TDziecko d;
  d.pid = pid;
  d.wyjscie = potok[0];
  return d;
}

// Reads what has arrived; with `doKonca` everything until the pipe closes.
// Returns false when the pipe is closed.
bool Odbierz(TDziecko& d, int czekajMs) {
  pollfd p{d.wyjscie, POLLIN, 0};
  if (::poll(&p, 1, czekajMs) <= 0) return true;
  char bufor[4096];
  const ssize_t n = ::read(d.wyjscie, bufor, sizeof bufor);
  if (n <= 0) return false;
  d.odebrane.append(bufor, std::size_t(n));
  return true;
}

void DoKonca(TDziecko& d) {
  while (Odbierz(d, 10000)) {
  }
  ::close(d.wyjscie);
}

int Zakoncz(TDziecko& d, bool zabij) {
  if (zabij) ::kill(d.pid, SIGKILL);
  DoKonca(d);
  int status = 0;
  ::waitpid(d.pid, &status, 0);
  return status;
}

// The last "S n" and "D n" the child wrote (-1: none).
void Postep(const std::string& tekst, int& rozpoczeta, int& skonczona, std::string& bledy) {
  rozpoczeta = skonczona = -1;
  std::size_t od = 0;
  while (od < tekst.size()) {
    std::size_t nl = tekst.find('\n', od);
    if (nl == std::string::npos) break;  // a line cut off by the kill
    const std::string linia = tekst.substr(od, nl - od);
    if (linia.size() > 2 && linia[0] == 'S') rozpoczeta = std::atoi(linia.c_str() + 2);
    if (linia.size() > 2 && linia[0] == 'D') skonczona = std::atoi(linia.c_str() + 2);
    if (linia.size() > 2 && linia[0] == 'E') bledy += linia + "\n";
    od = nl + 1;
  }
}

// The documents of every version the checks may still need: the parent's own
// copy of the profile goes through the same changes as the child's.
class TWersje {
 public:
  TWersje(int ile, uint32_t ziarno) {
    GenerujProfil(ile, ziarno, profil_);
    Zapamietaj();
  }

  const TDokumenty& Dokumenty(int wersja) { return Wersja(wersja).dokumenty; }
  const TLiczby& Liczby(int wersja) { return Wersja(wersja).liczby; }
  const TProfilSyntetyczny& Profil() const { return profil_; }
  // Versions below `wersja` are no longer needed.
  void Zapomnij(int wersja) { wersje_.erase(wersje_.begin(), wersje_.lower_bound(wersja)); }

 private:
  struct TWersja {
    TDokumenty dokumenty;
    TLiczby liczby;
  };
  const TWersja& Wersja(int wersja) {
    auto it = wersje_.find(wersja);
    if (it != wersje_.end()) return it->second;
    if (wersja < stan_) {
      std::fprintf(stderr, "internal: version %d was forgotten\n", wersja);
      std::exit(2);
    }
    while (stan_ < wersja) Zmien(profil_, ++stan_);
    return Zapamietaj();
  }
  const TWersja& Zapamietaj() {
    TWersja& w = wersje_[stan_];
    for (int f = 0; f < kPlikow; ++f) w.dokumenty[std::size_t(f)] = Dokument(profil_, f);
    w.liczby = ::Liczby(profil_);
    return w;
  }

  TProfilSyntetyczny profil_;
  int stan_ = 0;
  std::map<int, TWersja> wersje_;
};

struct TStatystyka {
  int zabicia = 0, wTrakcieZapisu = 0, miedzyZapisami = 0, przedZapisem = 0;
  int staraTresc = 0, nowaTresc = 0;
  int rundy = 0;
  int najwiecejKopii = 0, najwiecejTymczasowych = 0;
  std::vector<std::string> bledy;
};

// Files of `folder` whose names start with `przedrostek` and end with `koncowka`.
QStringList Pliki(const QString& folder, const QString& przedrostek, const QString& koncowka) {
  QStringList wynik;
  const auto nazwy = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& n : nazwy)
    if (n.startsWith(przedrostek) && n.endsWith(koncowka)) wynik << n;
  return wynik;
}

// Checks the files after a kill; `dozwolone[f]` are the versions file f may
// hold. Sets wersje[f] to the version found.
void Sprawdz(TWersje& wersje, const std::array<std::vector<int>, kPlikow>& dozwolone,
             std::array<int, kPlikow>& naDysku, int zabicie, TStatystyka& s) {
  const auto blad = [&](const std::string& tekst) {
    s.bledy.push_back("kill " + std::to_string(zabicie) + ": " + tekst);
  };
  for (int f = 0; f < kPlikow; ++f) {
    const QString plik = Sciezka(f);
    std::string bajty;
    if (!CzytajPlik(plik, bajty)) {
      blad(std::string(kPliki[f]) + " is missing");
      continue;
    }
    QString nieOtwarty;
    const std::optional<std::string> tresc = Tresc(f, bajty, &nieOtwarty);
    if (!tresc) {
      blad(std::string(kPliki[f]) + " does not open: " + nieOtwarty.toStdString());
      continue;
    }
    int znaleziona = -1;
    for (int w : dozwolone[std::size_t(f)])
      if (wersje.Dokumenty(w)[std::size_t(f)] == *tresc) znaleziona = w;
    if (znaleziona < 0) {
      std::string ktore;
      for (int w : dozwolone[std::size_t(f)]) ktore += " " + std::to_string(w);
      blad(std::string(kPliki[f]) + " (" + std::to_string(bajty.size()) +
           " bytes) equals none of the versions" + ktore);
      continue;
    }
    QString opis;
    const std::optional<int> ile = Wczytaj(plik, f, opis);
    if (!ile) blad(std::string(kPliki[f]) + " does not load: " + opis.toStdString());
    else if (*ile != wersje.Liczby(znaleziona)[std::size_t(f)])
      blad(std::string(kPliki[f]) + " loads " + std::to_string(*ile) + " records of " +
           std::to_string(wersje.Liczby(znaleziona)[std::size_t(f)]));
    if (znaleziona == naDysku[std::size_t(f)] && dozwolone[std::size_t(f)].size() > 1)
      ++s.staraTresc;
    else if (dozwolone[std::size_t(f)].size() > 1) ++s.nowaTresc;
    naDysku[std::size_t(f)] = znaleziona;

    // Backups: never more than the count, each complete.
    const QString folder = Lokalizacje().FolderUzytkownika();
    const QString baza = QFileInfo(plik).completeBaseName() + QStringLiteral("_");
    const QStringList kopie =
        Pliki(folder + QStringLiteral("Backup"), baza, QStringLiteral(".bak"));
    s.najwiecejKopii = std::max(s.najwiecejKopii, int(kopie.size()));
    if (kopie.size() > kKopii)
      blad(std::string(kPliki[f]) + " has " + std::to_string(kopie.size()) + " backups");
    for (const QString& k : kopie) {
      QString opisKopii;
      if (!Wczytaj(folder + QStringLiteral("Backup/") + k, f, opisKopii))
        blad("backup " + k.toStdString() + " does not load: " + opisKopii.toStdString());
    }
    // What a cut-off save leaves behind is removed by the next one before
    // it makes its own: never more than one new file and one half-made
    // backup, however many saves in a row were cut off.
    const QString przedrostek =
        QStringLiteral(".") + QString::fromLatin1(kPliki[f]) + QStringLiteral(".tmp-");
    const QStringList nowe = Pliki(folder, przedrostek, QString());
    const QStringList polowiczne =
        Pliki(folder + QStringLiteral("Backup"), baza, QStringLiteral(".bak.new"));
    s.najwiecejTymczasowych =
        std::max(s.najwiecejTymczasowych, int(nowe.size() + polowiczne.size()));
    if (nowe.size() > 1 || polowiczne.size() > 1)
      blad(std::string(kPliki[f]) + " has leftover temporaries: " +
           (nowe + polowiczne).join(QLatin1Char(' ')).toStdString());
  }
}

int Tortura(const QString& korzen, int zabic, int ile, uint32_t ziarno, TStatystyka& s) {
  Przygotuj(korzen);
  TPrezenterZapisu prezenter;
  TWersje wersje(ile, ziarno);

  // Round 0 saved by the parent; its duration sets the kill delays.
  const auto t0 = std::chrono::steady_clock::now();
  if (!ZapiszRunde(wersje.Profil(), 0)) {
    std::fprintf(stderr, "the first save failed\n");
    return 2;
  }
  const double runda =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::mt19937 los(ziarno);
  std::array<int, kPlikow> naDysku{};
  int start = 1;

  const std::string self = QCoreApplication::applicationFilePath().toStdString();
  for (int z = 1; z <= zabic; ++z) {
    TDziecko d = Uruchom({self, "--child", korzen.toStdString(), std::to_string(ile),
                          std::to_string(ziarno), std::to_string(start)});
    // Mostly once the first round has begun, anywhere in up to a round and
    // a half; now and then while the child is still starting.
    if (los() % 20 == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(los() % 30));
    } else {
      const auto doKiedy = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      while (d.odebrane.find('\n') == std::string::npos &&
             std::chrono::steady_clock::now() < doKiedy)
        if (!Odbierz(d, 100)) break;
      std::this_thread::sleep_for(std::chrono::microseconds(
          std::uniform_int_distribution<long>(0, long(runda * 1500.0))(los)));
    }
    const int status = Zakoncz(d, true);
    ++s.zabicia;
    int rozpoczeta = -1, skonczona = -1;
    std::string bledyDziecka;
    Postep(d.odebrane, rozpoczeta, skonczona, bledyDziecka);
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
      s.bledy.push_back("kill " + std::to_string(z) + ": the child ended by itself (status " +
                        std::to_string(status) + ")\n" + bledyDziecka);

    std::array<std::vector<int>, kPlikow> dozwolone;
    for (int f = 0; f < kPlikow; ++f) {
      auto& w = dozwolone[std::size_t(f)];
      if (rozpoczeta < 0) {
        w = {naDysku[std::size_t(f)]};
      } else if (skonczona == rozpoczeta) {
        w = {rozpoczeta};
      } else {
        w = {rozpoczeta > start ? rozpoczeta - 1 : naDysku[std::size_t(f)], rozpoczeta};
      }
    }
    if (rozpoczeta < 0) ++s.przedZapisem;
    else if (skonczona == rozpoczeta) ++s.miedzyZapisami;
    else ++s.wTrakcieZapisu;
    if (skonczona >= 0) s.rundy += skonczona - start + 1;

    Sprawdz(wersje, dozwolone, naDysku, z, s);
    if (rozpoczeta >= 0) start = rozpoczeta + 1;
    wersje.Zapomnij(*std::min_element(naDysku.begin(), naDysku.end()));
    if (!s.bledy.empty()) break;  // what follows would only repeat it
    if (z % 50 == 0) std::printf("  %d kills, round %d\n", z, start - 1), std::fflush(stdout);
  }
  return 0;
}

// Every file below `folder` with its contents.
QMap<QString, QByteArray> Stan(const QString& folder) {
  QMap<QString, QByteArray> stan;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString sciezka = it.next();
    QFile f(sciezka);
    stan.insert(sciezka, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
  }
  return stan;
}

// The disk-full cases; each appends its failures to `bledy`.
void PelnyDysk(const QString& korzen, uint32_t ziarno, std::vector<std::string>& bledy) {
  struct TPrzypadek {
    const char* opis;
    int runda;       // the change saved; -1: a much smaller file
    bool kopiowana;  // the present file is readable by others: the backup is a copy
  };
  const TPrzypadek przypadki[] = {
      {"the new file meets the limit", 9, false},
      {"the backup copy meets the limit", -1, true},
  };
  constexpr int kIle = 2000;
  const std::string self = QCoreApplication::applicationFilePath().toStdString();
  int numer = 0;
  for (const auto& p : przypadki) {
    const QString folder = korzen + QStringLiteral("/full") + QString::number(++numer);
    Przygotuj(folder);
    TPrezenterZapisu prezenter;
    // The file and as many backups as the count allows (the next save
    // would thin them).
    TWersje wersje(kIle, ziarno);
    TProfilSyntetyczny profil;
    GenerujProfil(kIle, ziarno, profil);
    for (int r = 0; r <= kKopii; ++r) {
      if (r > 0) Zmien(profil, r);
      if (!ZapiszRunde(profil, r)) bledy.push_back(std::string(p.opis) + ": setting up failed");
    }
    if (p.kopiowana) ::chmod(QFile::encodeName(Sciezka(0)).constData(), 0644);
    const QString profilu = Lokalizacje().FolderUzytkownika();
    const auto przed = Stan(profilu);
    const long rozmiar = long(QFileInfo(Sciezka(0)).size());
    // Half the present file: the new file (larger) cannot be written whole;
    // in the copy case the new file (a quarter of the records) fits, the
    // backup copy of the present one does not.
    const long limit = rozmiar / 2;

    TDziecko d = Uruchom({self, "--disk-full-child", folder.toStdString(), std::to_string(kIle),
                          std::to_string(ziarno), std::to_string(p.runda), std::to_string(limit)});
    const int status = Zakoncz(d, false);
    const int kod = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    std::printf("  disk full, %s: exit %d, message: %s", p.opis, kod,
                d.odebrane.empty() ? "(none)\n" : d.odebrane.c_str());
    if (kod != 0)
      bledy.push_back(std::string(p.opis) + ": exit " + std::to_string(kod) +
                      " (7: saved, 8: not one message, 9: wrong message)");
    const auto po = Stan(profilu);
    if (po != przed) {
      std::string roznice;
      for (auto it = przed.begin(); it != przed.end(); ++it)
        if (po.value(it.key()) != it.value())
          roznice += " changed or gone: " + it.key().toStdString();
      for (auto it = po.begin(); it != po.end(); ++it)
        if (!przed.contains(it.key())) roznice += " new: " + it.key().toStdString();
      bledy.push_back(std::string(p.opis) + ": the files changed:" + roznice);
    }
  }
}

int Uzycie() {
  std::fprintf(stderr,
               "usage: organizer_torture [--kills N] [--reminders M] [--seed S] [--folder DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikacja(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() == 6 && a[1] == QStringLiteral("--child"))
    return DzieckoZapisow(a[2], a[3].toInt(), a[4].toUInt(), a[5].toInt());
  if (a.size() == 7 && a[1] == QStringLiteral("--disk-full-child"))
    return DzieckoPelnegoDysku(a[2], a[3].toInt(), a[4].toUInt(), a[5].toInt(), a[6].toLong());

  int zabic = 300, ile = 20000;
  uint32_t ziarno = 1;
  QString folder;
  for (int i = 1; i < a.size(); ++i) {
    if (i + 1 >= a.size()) return Uzycie();
    const QString& o = a[i];
    const QString& w = a[++i];
    if (o == QStringLiteral("--kills")) zabic = w.toInt();
    else if (o == QStringLiteral("--reminders")) ile = w.toInt();
    else if (o == QStringLiteral("--seed")) ziarno = w.toUInt();
    else if (o == QStringLiteral("--folder")) folder = w;
    else return Uzycie();
  }
  if (zabic < 1 || ile < 40) return Uzycie();

  QTemporaryDir tymczasowy;
  const QString korzen = folder.isEmpty() ? tymczasowy.path() : folder;
  QDir().mkpath(korzen);
  std::printf("torture: %d kills, a profile of %d reminders, %d contacts, %d notes, %d passwords\n",
              zabic, ile, ile / 2, ile / 10, ile / 10);
  std::fflush(stdout);

  const auto t0 = std::chrono::steady_clock::now();
  TStatystyka s;
  if (const int kod = Tortura(korzen + QStringLiteral("/kills"), zabic, ile, ziarno, s); kod != 0)
    return kod;
  PelnyDysk(korzen, ziarno, s.bledy);
  const double sekund =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  std::printf(
      "kills: %d (during a save %d, between saves %d, before the first save %d)\n"
      "rounds saved completely: %d\n"
      "files found after a kill during their round: %d old, %d new\n"
      "backups per file at most %d (limit %d); leftover temporaries per file at most %d\n"
      "disk full: 2 cases (the new file, the backup copy)\n"
      "time: %.1f s\n",
      s.zabicia, s.wTrakcieZapisu, s.miedzyZapisami, s.przedZapisem, s.rundy, s.staraTresc,
      s.nowaTresc, s.najwiecejKopii, kKopii, s.najwiecejTymczasowych, sekund);
  for (const auto& b : s.bledy) std::printf("FAILED: %s\n", b.c_str());
  std::printf("%s\n", s.bledy.empty() ? "torture: passed" : "torture: FAILED");
  return s.bledy.empty() ? 0 : 1;
}
