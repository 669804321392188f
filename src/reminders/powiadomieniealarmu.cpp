#include "reminders/powiadomieniealarmu.h"

#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <utility>

#include "controls/listaobrazow.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/dzwiek.h"
#include "platform/powiadomieniapulpitu.h"
#include "platform/zegar.h"
#include "reminders/formprzypomnienie.h"
#include "reminders/odpowiedzalarmu.h"
#include "reminders/opisreguly.h"
#include "reminders/wystapienia.h"
#include "storage/konfiguracja.h"
#include "windows/gospodarz.h"

namespace {

// Priority 0-4: very low and low are low, very high is critical.
uint8_t Pilnosc(uint8_t priorytet) { return priorytet <= 1 ? 0 : priorytet >= 4 ? 2 : 1; }

// The sound the alarm plays, as the pop-up chooses it; empty when none.
QString Dzwiek(const TPrzypomnienie& p) {
  const QString plik = QString::fromStdString(p.defaultStyle ? Ustawienia().sound : p.soundfile);
  return !plik.isEmpty() && QFileInfo::exists(plik) ? plik : QString();
}

}  // namespace

// ---------------------------------------------------------------------------

TPowiadomienieAlarmu::TPowiadomienieAlarmu(TListaPrzypomnien& lista, IGospodarzOkien& gospodarz,
                                           platform::TPowiadomieniaPulpitu& powiadomienia,
                                           int indeks, const TAlert& alert, bool testowy)
    : lista_(lista),
      gospodarz_(gospodarz),
      powiadomienia_(powiadomienia),
      indeks_(indeks),
      tozsamosc_(Przypomnienia().Tozsamosc(indeks)),
      alert_(alert),
      testowy_(testowy) {
  if (Przypomnienia().Poprawny(indeks)) wpis_ = Przypomnienia()[indeks];
}

TPowiadomienieAlarmu::~TPowiadomienieAlarmu() { lista_.Usun(this); }

platform::TPowiadomienie TPowiadomienieAlarmu::Tresc(int indeks, const TAlert& alert, bool testowy,
                                                     const QString& aplikacja) {
  const TTabelaPrzypomnien& t = Przypomnienia();
  const TPrzypomnienie pusty;
  const TPrzypomnienie& p = t.Poprawny(indeks) ? t[indeks] : pusty;
  const TDateTime r = alert.wystapienie.moment != 0 ? alert.wystapienie.moment : p.fromdate;

  platform::TPowiadomienie n;
  n.aplikacja = aplikacja;
  n.ikona = QStringLiteral("velmars-organizer");
  n.obraz = IkonaZPliku(QStringLiteral(":/app/organizer.svg")).pixmap(64, 64).toImage();
  // The occurrence's own title, with its anniversary number; an advance
  // alert says how long until the moment.
  n.tytul = QString::fromStdString(NazwaWystapieniaZRocznica(p, alert.wystapienie, r));
  if (alert.minut > 0 && !testowy) {
    QString kiedy = Zapowiedz(Zegar().Teraz(), r);
    if (!kiedy.isEmpty()) {
      kiedy[0] = kiedy[0].toUpper();
      n.tytul = Fraza("remd_zapowiedz").arg(kiedy, n.tytul);
    }
  }
  // The day and time as the pop-up shows them, then the text.
  QString tresc = TFormPrzypomnienie::TekstDaty(r);
  if (!p.special_occasion)
    tresc += QStringLiteral(", ") + QString::number(dt::Godzina(r)) + QLatin1Char(':') +
             QStringLiteral("%1").arg(dt::Minuta(r), 2, 10, QLatin1Char('0'));
  QString zawartosc = QString::fromStdString(TrescWystapienia(p, alert.wystapienie)).trimmed();
  if (p.anniversary_enabled)
    zawartosc.replace(QStringLiteral("%1"),
                      QString::number(NumerRocznicy(p.anniversary, p.fromdate, r)));
  zawartosc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!zawartosc.isEmpty()) tresc += QLatin1Char('\n') + zawartosc;
  n.tresc = tresc;
  n.pilnosc = Pilnosc(p.priority);
  n.dzwiek = Dzwiek(p);
  if (!testowy) {
    n.akcje << QString::fromLatin1(kDrzemka5) << Fraza("powiad_drzemka_5")
            << QString::fromLatin1(kDrzemka15) << Fraza("powiad_drzemka_15")
            << QString::fromLatin1(kDrzemka60) << Fraza("powiad_drzemka_60");
    // Of a series, one occurrence can go alone, as from the pop-up.
    if (t.Poprawny(indeks) && WieleWystapien(p))
      n.akcje << QString::fromLatin1(kUsunTo) << Fraza("remd_usun_to_wystapienie")
              << QString::fromLatin1(kUsun) << Fraza("remd_usun_wszystkie");
    else n.akcje << QString::fromLatin1(kUsun) << Fraza("powiad_usun");
  }
  n.akcje << QString::fromLatin1(kOtworz) << Fraza("powiad_otworz")
          << QString::fromLatin1(kDomyslna) << Fraza("powiad_otworz");
  return n;
}

bool TPowiadomienieAlarmu::Pokaz(const platform::TPowiadomienie& tresc) {
  tresc_ = std::make_unique<platform::TPowiadomienie>(tresc);
  id_ = powiadomienia_.Pokaz(tresc);
  return id_ != 0;
}

void TPowiadomienieAlarmu::NaWierzch() {
  // Shown again in its place: the desktop brings it up anew.
  if (zakonczone_ || !tresc_ || id_ == 0) return;
  tresc_->zastap = id_;
  if (const uint32_t id = powiadomienia_.Pokaz(*tresc_); id != 0) id_ = id;
}

void TPowiadomienieAlarmu::NowyAlert(const TAlert& alert) {
  if (zakonczone_ || testowy_ || id_ == 0) return;
  alert_ = alert;
  tresc_ = std::make_unique<platform::TPowiadomienie>(
      Tresc(Odszukaj(indeks_), alert_, testowy_, tresc_ ? tresc_->aplikacja : QString()));
  tresc_->zastap = id_;
  if (const uint32_t id = powiadomienia_.Pokaz(*tresc_); id != 0) id_ = id;
}

int TPowiadomienieAlarmu::Odszukaj(int) {
  indeks_ = Przypomnienia().Znajdz(tozsamosc_, indeks_);
  return indeks_;
}

void TPowiadomienieAlarmu::Odpowiedz(const QString& klucz) {
  if (zakonczone_) return;
  // The delete box of the pop-up is checked for a reminder that deletes
  // itself after showing; a snooze leaves it so, as there.
  const bool poPokazaniu = wpis_.deleteaftershow;
  if (klucz == QLatin1String(kDrzemka5)) {
    Zakoncz(poPokazaniu, 5);
  } else if (klucz == QLatin1String(kDrzemka15)) {
    Zakoncz(poPokazaniu, 15);
  } else if (klucz == QLatin1String(kDrzemka60)) {
    Zakoncz(poPokazaniu, 60);
  } else if (klucz == QLatin1String(kUsun)) {
    Zakoncz(true, 0);
  } else if (klucz == QLatin1String(kUsunTo)) {
    Zakoncz(false, 0, true);
  } else if (klucz == QLatin1String(kOtworz) || klucz == QLatin1String(kDomyslna)) {
    // The user goes to look at it: nothing changes.
    const TDateTime moment = alert_.wystapienie.moment;
    const QDate dzien = dt::Data(moment != 0 ? moment : wpis_.fromdate);
    Zakoncz(false, 0);
    gospodarz_.PokazDzien(dzien);
  }
}

void TPowiadomienieAlarmu::Zamknieta(uint32_t powod) {
  if (zakonczone_) return;
  id_ = 0;  // gone from the desktop already
  // Dismissed by the user: the pop-up's OK. Gone for another reason (it
  // expired unseen, the server dropped it): nothing is changed.
  constexpr uint32_t kOdrzucona = 2;
  Zakoncz(powod == kOdrzucona && wpis_.deleteaftershow, 0);
}

void TPowiadomienieAlarmu::Zakoncz(bool usun, int minutyDrzemki, bool usunTo) {
  zakonczone_ = true;
  powiadomienia_.Zamknij(id_);
  bool zmiana = false;
  if (!testowy_) {
    TOdpowiedzAlarmu odpowiedz;
    odpowiedz.usun = usun;
    odpowiedz.usunTo = usunTo;
    odpowiedz.drzemka = minutyDrzemki > 0;
    odpowiedz.alert = alert_;
    odpowiedz.minuty = minutyDrzemki % 60;
    odpowiedz.godziny = minutyDrzemki / 60;
    zmiana =
        ZastosujOdpowiedz(Przypomnienia(), tozsamosc_, indeks_, wpis_, odpowiedz, Zegar().Teraz());
  }
  // The register first: the refresh may look for open alarms.
  Odejdz();
  if (zmiana) gospodarz_.PrzypomnieniaZmienione(true);
}

void TPowiadomienieAlarmu::Utracona() {
  zakonczone_ = true;
  Odejdz();
}

void TPowiadomienieAlarmu::Porzuc() {
  zakonczone_ = true;
  powiadomienia_.Zamknij(id_);
  lista_.Usun(this);
  delete this;
}

void TPowiadomienieAlarmu::Odejdz() {
  lista_.Usun(this);
  deleteLater();
}

// ---------------------------------------------------------------------------

TOtwieraczZPulpitem::TOtwieraczZPulpitem(IOtwieraczOkienek& okienka, TListaPrzypomnien& lista,
                                         IGospodarzOkien& gospodarz,
                                         platform::IOdtwarzaczDzwieku& dzwiek, QString aplikacja)
    : okienka_(okienka),
      lista_(lista),
      gospodarz_(gospodarz),
      dzwiek_(dzwiek),
      aplikacja_(std::move(aplikacja)) {
  // An alarm's sound that fails (no audio device) says so once in the run
  // for each cause: alarms must not nag.
  dzwiek_.OnBlad = [](platform::TBladDzwieku powod, const QString& plik) {
    platform::PowiedzOBledzieDzwieku(powod, plik, true);
  };
}

TOtwieraczZPulpitem::~TOtwieraczZPulpitem() {
  // Those still open go without a word: the program is ending.
  for (const QPointer<TPowiadomienieAlarmu>& p : otwarte_)
    if (p) p->Porzuc();
}

platform::TPowiadomieniaPulpitu& TOtwieraczZPulpitem::Powiadomienia() {
  if (!powiadomienia_) {
    powiadomienia_ = std::make_unique<platform::TPowiadomieniaPulpitu>();
    QObject::connect(powiadomienia_.get(), &platform::TPowiadomieniaPulpitu::akcja,
                     powiadomienia_.get(), [this](uint32_t id, const QString& klucz) {
                       if (auto* p = Powiadomienie(id)) p->Odpowiedz(klucz);
                     });
    QObject::connect(powiadomienia_.get(), &platform::TPowiadomieniaPulpitu::zamkniete,
                     powiadomienia_.get(), [this](uint32_t id, uint32_t powod) {
                       if (auto* p = Powiadomienie(id)) p->Zamknieta(powod);
                     });
    QObject::connect(powiadomienia_.get(), &platform::TPowiadomieniaPulpitu::serwerOdszedl,
                     powiadomienia_.get(), [this] { SerwerOdszedl(); });
  }
  return *powiadomienia_;
}

TPowiadomienieAlarmu* TOtwieraczZPulpitem::Powiadomienie(uint32_t id) {
  std::erase_if(otwarte_, [](const QPointer<TPowiadomienieAlarmu>& p) { return p.isNull(); });
  for (const QPointer<TPowiadomienieAlarmu>& p : otwarte_)
    if (p->Id() == id) return p;
  return nullptr;
}

IOknoPrzypomnienia* TOtwieraczZPulpitem::Utworz(uint8_t rodzaj, int indeks, const TAlert& alert,
                                                bool testowy) {
  const TTabelaPrzypomnien& t = Przypomnienia();
  if (rodzaj == OkienkoPrzypomnienia && t.Poprawny(indeks) && StylAlarmu(t[indeks]) == AlarmPulpit)
    if (TPowiadomienieAlarmu* p = UtworzPowiadomienie(indeks, alert, testowy)) return p;
  return okienka_.Utworz(rodzaj, indeks, alert, testowy);
}

TPowiadomienieAlarmu* TOtwieraczZPulpitem::UtworzPowiadomienie(int indeks, const TAlert& alert,
                                                               bool testowy) {
  platform::TPowiadomieniaPulpitu& serwer = Powiadomienia();
  // Without actions an alarm could not be snoozed or deleted: the pop-up.
  if (!serwer.Mozliwosci().contains(QStringLiteral("actions"))) return nullptr;
  auto p =
      std::make_unique<TPowiadomienieAlarmu>(lista_, gospodarz_, serwer, indeks, alert, testowy);
  // Owned by the server's client: none outlives the register it is in.
  p->setParent(&serwer);
  const platform::TPowiadomienie tresc =
      TPowiadomienieAlarmu::Tresc(indeks, alert, testowy, aplikacja_);
  if (!p->Pokaz(tresc)) return nullptr;
  // A server that plays sounds was given the file (and keeps "do not
  // disturb"); for the others the program plays it, as with its pop-up.
  if (!tresc.dzwiek.isEmpty() && !serwer.OstatnieMozliwosci().contains(QStringLiteral("sound")))
    dzwiek_.Odtworz(tresc.dzwiek);
  lista_.Dodaj(p.get(), OkienkoPrzypomnienia, indeks);
  otwarte_.emplace_back(p.get());
  return p.release();
}

void TOtwieraczZPulpitem::Pokaz(IOknoPrzypomnienia* okno) {
  // A notification is on the desktop from its making.
  if (dynamic_cast<TPowiadomienieAlarmu*>(okno) == nullptr) okienka_.Pokaz(okno);
}

void TOtwieraczZPulpitem::SerwerOdszedl() {
  // The alarms it showed and nobody answered open as pop-ups.
  const std::vector<QPointer<TPowiadomienieAlarmu>> utracone = std::move(otwarte_);
  otwarte_.clear();
  for (const QPointer<TPowiadomienieAlarmu>& p : utracone) {
    if (!p) continue;
    const int indeks = p->Odszukaj(p->Indeks());
    const TAlert alert = p->Alert();
    const bool testowy = p->Testowy();
    p->Utracona();
    if (indeks < 0) continue;
    if (IOknoPrzypomnienia* okno = okienka_.Utworz(OkienkoPrzypomnienia, indeks, alert, testowy)) {
      lista_.Dodaj(okno, OkienkoPrzypomnienia, indeks);
      okienka_.Pokaz(okno);
    }
  }
}
