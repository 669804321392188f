/*
 * Lets the user set up a sync account, search it for calendars and address books and save the
 * choice for the open profile. Wczytaj fills the controls from wczytane_, Ustawienia reads them
 * back over a copy of it, and Zapisz writes the file when the two differ. A search runs from
 * btnZnajdzClick through Szukaj to the sync module, whose answer is queued to PokazOdkrycie; a
 * certificate accepted there starts it again with the password held in hasloSzukania_. Lists and
 * accepted fingerprints are remembered together with their server and dropped for another one.
 */
#include "windows/stronasynchronizacji.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>

#include "controls/etykietawiersza.h"
#include "controls/rysujpozycje.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "platform/zegar.h"
#include "storage/lokalizacje.h"
#include "storage/podsumowanie.h"
#include "windows/haslaprzebiegu.h"

namespace {

// The collection's own name (the item's text may add "made now").
constexpr int kRolaNazwy = Qt::UserRole + 1;

// Compares calendar days in local time, not spans of 24 hours: on 10 May a result from 9 May 23:50
// counts as yesterday, one from 8 May gets its date.
QString CzasWyniku(const QDateTime& czas) {
  const QDateTime lokalny = czas.toLocalTime();
  const QLocale l = QLocale::system();
  // The system's short time, without seconds.
  QString format = l.timeFormat(QLocale::ShortFormat);
  // Removes the seconds together with the separator before them: "HH:mm:ss" becomes "HH:mm", and a
  // format without seconds stays as it is.
  format.remove(QRegularExpression(QStringLiteral("[:.]?s+")));
  const QString godzina = l.toString(lokalny.time(), format);
  const QDate dzis = Zegar().Dzis();
  if (lokalny.date() == dzis) return WstawWartosci(Fraza("sync_dzis"), {godzina});
  if (lokalny.date() == dzis.addDays(-1)) return WstawWartosci(Fraza("sync_wczoraj"), {godzina});
  return l.toString(lokalny.date(), QLocale::ShortFormat) + QLatin1Char(' ') + godzina;
}

// Profile, user and server together make the key, so a password given for one account is not found
// for another. Callers pass what Ustawienia() returns, so saving and searching spell the server
// alike.
QString KluczHasla(const synchro::TUstawieniaSynchronizacji& u) {
  return THaslaPrzebiegu::Klucz(Lokalizacje().Profil(), u.uzytkownik, u.serwer);
}

}  // namespace

QString OpisOstatniejSynchronizacji(const synchro::TOstatniWynik& w) {
  // An invalid time stands for no synchronization so far.
  if (!w.czas.isValid()) return Fraza("sync_nigdy");
  if (w.ok)
    return Wstaw(Fraza("sync_ostatnia_ok"),
                 {CzasWyniku(w.czas), QString::number(w.wyslane), QString::number(w.pobrane)});
  // Just the first line of the message goes into the row; the tool tip made by
  // SzczegolyOstatniejSynchronizacji has all of it.
  return Wstaw(Fraza("sync_ostatnia_blad"),
               {CzasWyniku(w.czas), w.komunikat.section(QLatin1Char('\n'), 0, 0)});
}

QString SzczegolyOstatniejSynchronizacji(const synchro::TOstatniWynik& w) {
  if (!w.czas.isValid()) return Fraza("sync_nigdy");
  QString t = Wstaw(
      Fraza("cli_sync_podsumowanie"),
      {QString::number(w.wyslane), QString::number(w.pobrane), QString::number(w.doKosza),
       QString::number(w.usuniete), QString::number(w.konflikty), QString::number(w.pominiete)});
  if (!w.komunikat.isEmpty()) t += QLatin1Char('\n') + w.komunikat;
  return t;
}

QString PytanieOCertyfikat(const QString& blad, const QString& odcisk) {
  // 32 bytes: four lines of eight.
  QStringList wiersze;
  // Each byte takes two digits and a separator, so eight bytes are 24 characters and the last
  // separator is left out by taking 23. A text of 95 characters is cut at 0, 24, 48 and 72.
  for (qsizetype i = 0; i < odcisk.size(); i += 24) wiersze << odcisk.mid(i, 23);
  QString t = blad;
  // The fingerprint is found inside the error text and replaced there by its broken-up form. It
  // must not be empty, as an empty search text would match between all the characters;
  // PokazOdkrycie checks that first.
  t.replace(odcisk,
            QStringLiteral("\r\n") + wiersze.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  return t.trimmed() + QStringLiteral("\r\n\r\n") + Fraza("sync_czy_przyjac");
}

// Without an open profile the page is shown but switched off: profil_ stays false, Wczytaj reads
// no file and Zapisz returns at once.
TStronaSynchronizacji::TStronaSynchronizacji(bool profil, QWidget* parent)
    : QWidget(parent), profil_(profil && Lokalizacje().ProfilOtwarty()) {
  setObjectName(QStringLiteral("tabSynchronizacja"));
  auto* siatka = new QGridLayout(this);
  siatka->setContentsMargins(10, 10, 10, 10);
  siatka->setHorizontalSpacing(10);
  siatka->setVerticalSpacing(8);
  siatka->setColumnStretch(0, 1);
  siatka->setColumnStretch(1, 1);

  chWlaczona_ = new QCheckBox(this);
  chWlaczona_->setObjectName(QStringLiteral("chWlaczona"));
  edSerwer_ = new QLineEdit(this);
  edSerwer_->setObjectName(QStringLiteral("edSerwer"));
  edSerwer_->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
  edSerwer_->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
  edUzytkownik_ = new QLineEdit(this);
  edUzytkownik_->setObjectName(QStringLiteral("edUzytkownik"));
  edUzytkownik_->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
  edHaslo_ = new QLineEdit(this);
  edHaslo_->setObjectName(QStringLiteral("edHaslo"));
  edHaslo_->setEchoMode(QLineEdit::Password);
  chHttp_ = new QCheckBox(this);
  chHttp_->setObjectName(QStringLiteral("chHttp"));

  // The warning under the plain-HTTP switch, with the desktop's sign.
  auto* ostrzezenie = wierszOstrzezenia_ = new QWidget(this);
  auto* ukladOstrzezenia = new QHBoxLayout(ostrzezenie);
  ukladOstrzezenia->setContentsMargins(0, 0, 0, 0);
  auto* znak = new QLabel(ostrzezenie);
  const int bok = style()->pixelMetric(QStyle::PM_SmallIconSize);
  znak->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(bok, bok));
  znak->setAlignment(Qt::AlignTop);
  lbOstrzezenie_ = new QLabel(ostrzezenie);
  lbOstrzezenie_->setObjectName(QStringLiteral("lbOstrzezenie"));
  lbOstrzezenie_->setWordWrap(true);
  ukladOstrzezenia->addWidget(znak);
  ukladOstrzezenia->addWidget(lbOstrzezenie_, 1);

  // The search: its button, a busy bar while it runs, what it found.
  auto* szukanie = new QWidget(this);
  auto* ukladSzukania = new QHBoxLayout(szukanie);
  ukladSzukania->setContentsMargins(0, 0, 0, 0);
  btnZnajdz_ = new QPushButton(szukanie);
  btnZnajdz_->setObjectName(QStringLiteral("btnZnajdz"));
  btnZnajdz_->setAutoDefault(false);
  pasek_ = new QProgressBar(szukanie);
  pasek_->setObjectName(QStringLiteral("pasekZnajdowania"));
  pasek_->setRange(0, 0);
  pasek_->setTextVisible(false);
  pasek_->setMaximumHeight(btnZnajdz_->sizeHint().height() / 2);
  pasek_->setVisible(false);
  ukladSzukania->addWidget(btnZnajdz_);
  ukladSzukania->addWidget(pasek_, 1);
  ukladSzukania->addStretch(0);
  lbZnajdowanie_ = new QLabel(this);
  lbZnajdowanie_->setObjectName(QStringLiteral("lbZnajdowanie"));
  lbZnajdowanie_->setWordWrap(true);
  lbZnajdowanie_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  cbKalendarz_ = new QComboBox(this);
  cbKalendarz_->setObjectName(QStringLiteral("cbKalendarz"));
  cbKsiazka_ = new QComboBox(this);
  cbKsiazka_->setObjectName(QStringLiteral("cbKsiazka"));
  for (QComboBox* c : {cbKalendarz_, cbKsiazka_}) {
    c->setItemDelegate(new TDelegatPozycji(nullptr, 0, c));
    // The width is reckoned from 12 characters and not from the items, so a long collection name
    // found later does not widen the window.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
  }
  speCoIle_ = new QSpinBox(this);
  speCoIle_->setObjectName(QStringLiteral("speCoIle"));
  // The lowest value, 0, is shown as the special text set in OdswiezTeksty instead of a number.
  speCoIle_->setRange(0, synchro::TUstawieniaSynchronizacji::kNajdluzszyOdstep);
  speCoIle_->setAccelerated(true);
  lbOstatnia_ = new QLabel(this);
  lbOstatnia_->setObjectName(QStringLiteral("lbOstatnia"));
  lbOstatnia_->setWordWrap(true);
  lbOstatnia_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Counts the grid rows, so a row put in between moves the later ones by itself. Wiersz needs the
  // grid layout to be in place already.
  int w = 0;
  Wiersz(w++, "lbWlaczona", "Op_Sync_Wlaczona", chWlaczona_);
  Wiersz(w++, "lbSerwer", "Op_Sync_Serwer", edSerwer_);
  Wiersz(w++, "lbUzytkownik", "Op_Sync_Uzytkownik", edUzytkownik_);
  Wiersz(w++, "lbHaslo", "Op_Sync_Haslo", edHaslo_);
  siatka->addWidget(szukanie, w++, 1);
  siatka->addWidget(lbZnajdowanie_, w++, 1);
  Wiersz(w++, "lbKalendarz", "Op_Sync_Kalendarz", cbKalendarz_);
  Wiersz(w++, "lbKsiazka", "Op_Sync_Ksiazka", cbKsiazka_);
  Wiersz(w++, "lbCoIle", "Op_Sync_CoIle", speCoIle_);
  Wiersz(w++, "lbOstatniaEtykieta", "Op_Sync_Ostatnia", lbOstatnia_);
  // The rare switch last, its warning at the foot.
  Wiersz(w++, "lbHttp", "Op_Sync_Http", chHttp_);
  siatka->addWidget(ostrzezenie, w++, 0, 1, 2);
  if (!profil_) {
    auto* bez = lbBezProfilu_ = new QLabel(this);
    bez->setObjectName(QStringLiteral("lbBezProfilu"));
    bez->setWordWrap(true);
    siatka->addWidget(bez, w++, 0, 1, 2);
  }
  // `w` is now the first free row; it takes the spare height and keeps the rows above together.
  siatka->setRowStretch(w, 1);
  // Its place is kept while it is hidden: the window need not grow when
  // it comes (a wrapped text would be cut off then).
  QSizePolicy miejsce = ostrzezenie->sizePolicy();
  miejsce.setRetainSizeWhenHidden(true);
  ostrzezenie->setSizePolicy(miejsce);
  ostrzezenie->setVisible(false);

  // Loading comes before the texts, which depend on wczytane_ and ostatni_, and before the
  // connections, so that filling the fields does not set off PoZmianieKonta. The state of the
  // controls is therefore set by hand at the end.
  Wczytaj();
  OdswiezTeksty();

  connect(chWlaczona_, &QCheckBox::toggled, this, &TStronaSynchronizacji::OdswiezDostepnosc);
  for (QLineEdit* pole : {edSerwer_, edUzytkownik_}) {
    connect(pole, &QLineEdit::textChanged, this, &TStronaSynchronizacji::PoZmianieKonta);
    connect(pole, &QLineEdit::textChanged, this, &TStronaSynchronizacji::OdswiezDostepnosc);
  }
  // `clicked` comes from the user alone, so the question is not asked when code changes the box;
  // `toggled` comes with each change and keeps the warning in step.
  connect(chHttp_, &QCheckBox::clicked, this, &TStronaSynchronizacji::chHttpClick);
  connect(chHttp_, &QCheckBox::toggled, this, &TStronaSynchronizacji::OdswiezDostepnosc);
  connect(btnZnajdz_, &QPushButton::clicked, this, &TStronaSynchronizacji::btnZnajdzClick);
  OdswiezDostepnosc();
}

TStronaSynchronizacji::~TStronaSynchronizacji() {
  // A search going on stops (its thread waited for) before the page goes.
  praca_.reset();
  hasloSzukania_.fill('\0');
  edHaslo_->setText(QString(edHaslo_->text().size(), QLatin1Char(' ')));
}

// Follows the rows of the grid from top to bottom, with the search button between the password and
// the lists.
std::vector<QWidget*> TStronaSynchronizacji::Kolejnosc() const {
  return {chWlaczona_,  edSerwer_,  edUzytkownik_, edHaslo_, btnZnajdz_,
          cbKalendarz_, cbKsiazka_, speCoIle_,     chHttp_};
}

// Ties label and control both ways: the buddy leads from the label to the control (used by
// OdswiezTeksty), the "etykieta" property from the control back to the label (used by
// OdswiezDostepnosc).
QLabel* TStronaSynchronizacji::Wiersz(int wiersz, const char* nazwa, const char* klucz,
                                      QWidget* kontrolka) {
  auto* l = new QLabel(Fraza(klucz), this);
  wiersze_.emplace_back(l, klucz);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setBuddy(kontrolka);
  l->installEventFilter(this);
  kontrolka->setAccessibleName(l->text());
  kontrolka->setProperty("etykieta", QVariant::fromValue<QObject*>(l));
  // The cast is not checked: the constructor must have made the QGridLayout before the first row.
  auto* siatka = static_cast<QGridLayout*>(layout());
  siatka->addWidget(l, wiersz, 0);
  siatka->addWidget(kontrolka, wiersz, 1);
  return l;
}

bool TStronaSynchronizacji::eventFilter(QObject* obiekt, QEvent* e) {
  return KlikEtykietyWiersza(obiekt, e) || QWidget::eventFilter(obiekt, e);
}

// ---------------------------------------------------------------------------
// Values

void TStronaSynchronizacji::Wczytaj() {
  const QString folder = Lokalizacje().FolderUzytkownika();
  QString blad;
  // After a failed read the message goes into the label under the search button and the controls
  // are still filled, from whatever wczytane_ then holds.
  if (profil_ && !synchro::WczytajUstawieniaSynchronizacji(folder, wczytane_, &blad))
    Komentarz(Fraza("Wystpi_bd_podczas_odczytu_pliku") + QLatin1Char('\n') +
                  QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                  QLatin1Char('\n') + blad,
              true);
  const synchro::TUstawieniaSynchronizacji& u = wczytane_;
  // The stored switch counts only for an account that is set up; otherwise the box starts
  // unchecked.
  chWlaczona_->setChecked(u.Skonfigurowana() && u.wlaczona);
  edSerwer_->setText(u.serwer);
  edUzytkownik_->setText(u.uzytkownik);
  chHttp_->setChecked(u.zgodaNaHttp);
  // The settings know just the chosen collection, so each list starts with that one and "do not
  // sync". With nothing chosen the vector is empty, the suggested 0 is out of range and UstawListe
  // takes "do not sync".
  synchro::TKolekcjaKonta kalendarz{u.kalendarz, u.nazwaKalendarza, false};
  synchro::TKolekcjaKonta ksiazka{u.ksiazka, u.nazwaKsiazki, false};
  UstawListe(
      cbKalendarz_,
      u.kalendarz.isEmpty() ? std::vector<synchro::TKolekcjaKonta>{} : std::vector{kalendarz}, 0);
  UstawListe(cbKsiazka_,
             u.ksiazka.isEmpty() ? std::vector<synchro::TKolekcjaKonta>{} : std::vector{ksiazka},
             0);
  speCoIle_->setValue(u.coIleMinut);
  // Remembers which server the fingerprints were accepted for and which account the lists belong
  // to; TenSamSerwer and PoZmianieKonta compare what is typed with these.
  odciski_ = u.odciski;
  serwerOdciskow_ = u.serwer;
  serwerList_ = u.serwer;
  uzytkownikList_ = u.uzytkownik;
  ostatni_ = profil_ ? synchro::WczytajOstatniWynik(folder) : synchro::TOstatniWynik();
}

void TStronaSynchronizacji::OdswiezTeksty() {
  for (const auto& [etykieta, klucz] : wiersze_) {
    etykieta->setText(Fraza(klucz));
    etykieta->buddy()->setAccessibleName(etykieta->text());
  }
  edHaslo_->setToolTip(Fraza("Op_Sync_Haslo_wpisz"));
  edHaslo_->setAccessibleDescription(Fraza("Op_Sync_Haslo_wpisz"));
  // The empty field tells where the saved password is kept: in the file named by plikHasla, or in
  // the secret store when no file is named.
  if (wczytane_.Skonfigurowana())
    edHaslo_->setPlaceholderText(
        wczytane_.plikHasla.isEmpty()
            ? Fraza("Op_Sync_Haslo_w_sejfie")
            : WstawWartosci(Fraza("Op_Sync_Haslo_w_pliku"),
                            {QDir::toNativeSeparators(wczytane_.plikHasla)}));
  lbOstrzezenie_->setText(Fraza("Op_Sync_Http_ostrzezenie"));
  btnZnajdz_->setText(Fraza("Op_Sync_Znajdz"));
  pasek_->setAccessibleName(Fraza("Op_Sync_Szukam"));
  speCoIle_->setSpecialValueText(Fraza("Op_Sync_Tylko_recznie"));
  if (lbBezProfilu_) lbBezProfilu_->setText(Fraza("Op_Sync_Bez_profilu"));
  // The lists' "do not sync" choice is their last item.
  for (QComboBox* c : {cbKalendarz_, cbKsiazka_})
    if (c->count() > 0 && c->itemData(c->count() - 1).toString().isEmpty())
      c->setItemText(c->count() - 1, Fraza("Op_Sync_Bez"));
  lbOstatnia_->setText(profil_ ? OpisOstatniejSynchronizacji(ostatni_) : QString());
  lbOstatnia_->setToolTip(profil_ && wczytane_.Skonfigurowana()
                              ? SzczegolyOstatniejSynchronizacji(ostatni_)
                              : QString());
}

synchro::TUstawieniaSynchronizacji TStronaSynchronizacji::Ustawienia() const {
  // Starting from the loaded settings keeps the values that have no control here, such as
  // plikHasla.
  synchro::TUstawieniaSynchronizacji u = wczytane_;
  u.wlaczona = chWlaczona_->isChecked();
  const QUrl adres = synchro::AdresSerwera(edSerwer_->text());
  // A valid address is taken in the form AdresSerwera gives it; anything else stays as typed,
  // without the outer spaces.
  u.serwer = adres.isValid() ? adres.toString() : edSerwer_->text().trimmed();
  u.uzytkownik = edUzytkownik_->text().trimmed();
  u.kalendarz = cbKalendarz_->currentData().toString();
  // An empty address is the "do not sync" item, so its name is left out. Otherwise the name comes
  // from kRolaNazwy, because the visible text may have more in it.
  u.nazwaKalendarza =
      u.kalendarz.isEmpty() ? QString() : cbKalendarz_->currentData(kRolaNazwy).toString();
  u.ksiazka = cbKsiazka_->currentData().toString();
  u.nazwaKsiazki = u.ksiazka.isEmpty() ? QString() : cbKsiazka_->currentData(kRolaNazwy).toString();
  u.coIleMinut = speCoIle_->value();
  // The consent counts only where it is needed: plain HTTP to another computer.
  u.zgodaNaHttp = chHttp_->isChecked() && chHttp_->isEnabled();
  // Certificates accepted for another server do not carry over.
  u.odciski = TenSamSerwer(u.serwer, serwerOdciskow_) ? odciski_ : QStringList();
  return u;
}

void TStronaSynchronizacji::Zapisz() {
  if (!profil_) return;
  synchro::TUstawieniaSynchronizacji u = Ustawienia();
  // Nothing set up, before or now: no file is made.
  if (!u.Skonfigurowana() && !wczytane_.Skonfigurowana()) return;
  // An empty field means no change: the password kept so far stays in use.
  const QByteArray haslo = edHaslo_->text().toUtf8();
  if (!haslo.isEmpty() && u.Skonfigurowana()) {
    // Typed here: the secret store keeps it from now on, not a file.
    u.plikHasla.clear();
    // Put into memory first, so this run has the password even when the secret store refuses it or
    // there is no module.
    HaslaPrzebiegu().Ustaw(KluczHasla(u), haslo);
    // The application is passed as the receiver instead of the page, and the lambda captures
    // nothing, so an answer may arrive after the page has been closed.
    if (synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji())
      modul->ZapiszHaslo(Lokalizacje().Profil(), u, haslo, QCoreApplication::instance(),
                         [](bool ok, const QString& blad) {
                           if (!ok)
                             Komunikat(komunikat::Ostrzezenie,
                                       WstawWartosci(Fraza("sync_haslo_nie_zapisane"), {blad}));
                         });
  }
  // A new password alone, with no password file named before, changes nothing in the settings, so
  // the file is not written. Where plikHasla was set, clearing it above makes the two differ.
  if (u == wczytane_) return;
  const QString folder = Lokalizacje().FolderUzytkownika();
  try {
    synchro::ZapiszUstawieniaSynchronizacji(folder, u);
    // Updated only after the write has succeeded: after an error the difference remains, and the
    // next Zapisz tries again.
    wczytane_ = u;
  } catch (const std::exception& e) {
    BladZapisuPliku(QDir::toNativeSeparators(synchro::PlikUstawienSynchronizacji(folder)) +
                    QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
  }
}

// Equal texts need no module. Without one, two different spellings count as different servers.
bool TStronaSynchronizacji::TenSamSerwer(const QString& a, const QString& b) const {
  if (a == b) return true;
  synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
  return modul && modul->TenSamSerwer(synchro::AdresSerwera(a), synchro::AdresSerwera(b));
}

// ---------------------------------------------------------------------------
// Controls

void TStronaSynchronizacji::PoZmianieKonta() {
  // One item at most means "do not sync" alone, so there is nothing to drop; a loaded or found
  // collection makes at least two.
  if (cbKalendarz_->count() <= 1 && cbKsiazka_->count() <= 1) return;
  // Runs at each change of either field. The first change that makes it another account empties
  // the lists, and typing the old account back does not refill them; that takes a new search.
  if (TenSamSerwer(edSerwer_->text().trimmed(), serwerList_) &&
      edUzytkownik_->text().trimmed() == uzytkownikList_)
    return;
  // No collections and no suggestion leave "do not sync" selected, so an address from the old
  // account cannot be saved with the new one.
  UstawListe(cbKalendarz_, {}, -1);
  UstawListe(cbKsiazka_, {}, -1);
}

void TStronaSynchronizacji::OdswiezDostepnosc() {
  const bool wlaczona = profil_ && chWlaczona_->isChecked();
  // Dims the row's label with its control, reached through the property that Wiersz sets.
  const auto dostepna = [](QWidget* w, bool tak) {
    w->setEnabled(tak);
    if (auto* l = qobject_cast<QLabel*>(w->property("etykieta").value<QObject*>()))
      l->setEnabled(tak);
  };
  for (QWidget* w : {static_cast<QWidget*>(edSerwer_), static_cast<QWidget*>(edUzytkownik_),
                     static_cast<QWidget*>(edHaslo_), static_cast<QWidget*>(cbKalendarz_),
                     static_cast<QWidget*>(cbKsiazka_), static_cast<QWidget*>(speCoIle_)})
    dostepna(w, wlaczona);
  // Depends on the profile alone; tied to its own state, the switch could not be turned on again.
  dostepna(chWlaczona_, profil_);
  const QUrl adres = synchro::AdresSerwera(edSerwer_->text());
  // The switch only means something for plain HTTP to another computer.
  bool http =
      adres.isValid() && adres.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
  // A module that finds the address local turns the consent off as needless. Without a module that
  // cannot be known, and plain HTTP is treated as leading to another computer.
  if (http) {
    synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
    http = !modul || !modul->AdresLokalny(adres);
  }
  dostepna(chHttp_, wlaczona && http);
  wierszOstrzezenia_->setVisible(wlaczona && http && chHttp_->isChecked());
  // No password is asked for here, because btnZnajdzClick may find a stored one.
  btnZnajdz_->setEnabled(wlaczona && !Szuka() && adres.isValid() &&
                         !edUzytkownik_->text().trimmed().isEmpty());
  lbZnajdowanie_->setEnabled(wlaczona);
}

// The box is already checked when this runs; any answer but yes unchecks it, and the `toggled`
// signal that follows hides the warning.
void TStronaSynchronizacji::chHttpClick(bool zaznaczone) {
  if (!zaznaczone) return;
  const QString host = synchro::AdresSerwera(edSerwer_->text()).host();
  const QString pytanie = Fraza("Op_Sync_Http_ostrzezenie") + QStringLiteral("\r\n\r\n") +
                          WstawWartosci(Fraza("Op_Sync_Http_czy"), {host});
  if (Komunikat(komunikat::Pytanie, pytanie) != komunikat::Tak) chHttp_->setChecked(false);
}

// Starts from the page's palette each time, so an ordinary text after an error loses the error
// colour.
void TStronaSynchronizacji::Komentarz(const QString& tekst, bool blad) {
  lbZnajdowanie_->setText(tekst);
  // An error in the desktop's colour for them; the rest in the text colour.
  QPalette p = palette();
  if (blad) p.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
  lbZnajdowanie_->setPalette(p);
  lbZnajdowanie_->setAccessibleDescription(tekst);
}

void TStronaSynchronizacji::UstawListe(QComboBox* lista,
                                       const std::vector<synchro::TKolekcjaKonta>& kolekcje,
                                       int sugerowana) {
  // Read before the list is cleared. "Do not sync" has an empty address and counts as nothing
  // chosen, so a suggestion from the search replaces it.
  const QString bylo = lista->currentData().toString();
  lista->clear();
  for (const synchro::TKolekcjaKonta& k : kolekcje) {
    const QString nazwa = k.nazwa.isEmpty() ? k.adres : k.nazwa;
    // The address is the item's data, which Ustawienia and findData use; the visible text is for
    // the user only.
    lista->addItem(k.nowa ? WstawWartosci(Fraza("Op_Sync_Nowa"), {nazwa}) : nazwa, k.adres);
    lista->setItemData(lista->count() - 1, nazwa, kRolaNazwy);
    lista->setItemData(lista->count() - 1, k.adres, Qt::ToolTipRole);
  }
  lista->addItem(Fraza("Op_Sync_Bez"), QString());
  // The one chosen before when the account still has it, else the one the
  // search suggests, else none.
  int i = bylo.isEmpty() ? -1 : lista->findData(bylo);
  // With three collections and nothing chosen before, a suggestion of 1 selects the second item;
  // -1 selects index 3, the "do not sync" item added last.
  if (i < 0)
    i = sugerowana >= 0 && sugerowana < int(kolekcje.size()) ? sugerowana : lista->count() - 1;
  lista->setCurrentIndex(i);
}

// ---------------------------------------------------------------------------
// The search of the account

void TStronaSynchronizacji::btnZnajdzClick() {
  Komentarz(QString(), false);
  const synchro::TUstawieniaSynchronizacji u = Ustawienia();
  if (!synchro::AdresSerwera(edSerwer_->text()).isValid()) {
    Komentarz(WstawWartosci(Fraza("cli_sync_zly_adres"), {edSerwer_->text()}), true);
    edSerwer_->setFocus();
    return;
  }
  synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
  if (!modul) {
    Komentarz(Fraza("cli_sync_brak_modulu"), true);
    return;
  }
  // Passwords are tried in order: the typed one, the one given in this run, then the one stored
  // for the saved account. When none is found the user is asked to type it.
  QByteArray haslo = edHaslo_->text().toUtf8();
  if (haslo.isEmpty()) haslo = HaslaPrzebiegu().Haslo(KluczHasla(u));
  if (!haslo.isEmpty()) {
    Szukaj(haslo);
    // Bytes from HaslaPrzebiegu() are shared with its own copy; fill detaches first, so the
    // password kept for this run stays whole.
    haslo.fill('\0');
    return;
  }
  // The one kept for the account as it is set up.
  if (wczytane_.Skonfigurowana() && wczytane_.serwer == u.serwer &&
      wczytane_.uzytkownik == u.uzytkownik) {
    // Counts as searching while the password is being read, which keeps the button off. Szukaj
    // carries this state on and KoniecSzukania ends it.
    szuka_ = true;
    pasek_->setVisible(true);
    Komentarz(Fraza("Op_Sync_Szukam"), false);
    OdswiezDostepnosc();
    // Asked with wczytane_, since the stored password and plikHasla belong to the saved settings.
    modul->CzytajHaslo(Lokalizacje().Profil(), wczytane_, this,
                       [this](bool ok, const QByteArray& h, const QString&) {
                         // An empty password is treated like a failed read, and the user is asked
                         // for one.
                         if (ok && !h.isEmpty()) {
                           Szukaj(h);
                           return;
                         }
                         KoniecSzukania();
                         Komentarz(Fraza("Op_Sync_Podaj_haslo"), true);
                         edHaslo_->setFocus();
                       });
    return;
  }
  Komentarz(Fraza("Op_Sync_Podaj_haslo"), true);
  edHaslo_->setFocus();
}

void TStronaSynchronizacji::Szukaj(const QByteArray& haslo) {
  synchro::IModulSynchronizacji* modul = synchro::ModulSynchronizacji();
  if (!modul) return;
  // After an accepted certificate the argument is hasloSzukania_ itself; wiping it first would
  // destroy the password about to be used.
  if (&haslo != &hasloSzukania_) {
    hasloSzukania_.fill('\0');
    // Copies the bytes. A plain assignment would share the buffer, and a later fill would then
    // detach and leave the shared bytes as they were.
    hasloSzukania_ = QByteArray(haslo.constData(), haslo.size());
  }
  Komentarz(Fraza("Op_Sync_Szukam"), false);
  pasek_->setVisible(true);
  szuka_ = true;
  // Another search first stops (the answer of the last one never comes).
  praca_.reset();
  // Ustawienia() is read anew, so a repeated search carries the fingerprint just accepted. If the
  // page is destroyed before the queued answer is handled, Qt drops the call.
  praca_ = modul->Odkryj(Ustawienia(), hasloSzukania_, Lokalizacje().Profil(),
                         [this](const synchro::TOdkrycieKonta& o) {
                           // Handled apart from the search's own answer, which
                           // goes with the search.
                           QMetaObject::invokeMethod(
                               this, [this, o] { PokazOdkrycie(o); }, Qt::QueuedConnection);
                         });
  OdswiezDostepnosc();
}

// Leaves hasloSzukania_ alone, because PokazOdkrycie may still need it for a second search.
void TStronaSynchronizacji::KoniecSzukania() {
  praca_.reset();
  szuka_ = false;
  pasek_->setVisible(false);
  OdswiezDostepnosc();
}

void TStronaSynchronizacji::PokazOdkrycie(const synchro::TOdkrycieKonta& o) {
  // The search is closed first, so the page is at rest while the certificate question is open and
  // Szukaj can start afresh.
  KoniecSzukania();
  if (o.ok) {
    hasloSzukania_.fill('\0');
    hasloSzukania_.clear();
    // From here on the lists belong to this account, and PoZmianieKonta measures later typing
    // against it.
    serwerList_ = Ustawienia().serwer;
    uzytkownikList_ = edUzytkownik_->text().trimmed();
    UstawListe(cbKalendarz_, o.kalendarze, o.kalendarz);
    UstawListe(cbKsiazka_, o.ksiazki, o.ksiazka);
    Komentarz(Wstaw(Fraza("Op_Sync_Znaleziono"),
                    {QString::number(o.kalendarze.size()), QString::number(o.ksiazki.size())}),
              false);
    return;
  }
  if (!o.odcisk.isEmpty()) {
    // The fingerprint and the question; accepted, the search goes again.
    if (Komunikat(komunikat::Pytanie, PytanieOCertyfikat(o.blad, o.odcisk)) == komunikat::Tak) {
      // Ustawienia() gives no fingerprints when the server is not the one they were accepted for.
      // Two kept for an old server are then cleared and the new one stands alone; for the same
      // server it becomes the third.
      const synchro::TUstawieniaSynchronizacji u = Ustawienia();
      // Those of another server were dropped with it.
      if (u.odciski != odciski_) odciski_.clear();
      // Must come after that comparison and before Szukaj: with the old server still noted,
      // Ustawienia() would leave out the new fingerprint and the question would return.
      serwerOdciskow_ = u.serwer;
      // Held in the page for now; it reaches the settings file when Zapisz is called.
      if (!odciski_.contains(o.odcisk)) odciski_ << o.odcisk;
      if (!hasloSzukania_.isEmpty()) {
        Szukaj(hasloSzukania_);
        return;
      }
    }
  }
  // Reached when the search failed for another reason, the certificate was refused or no password
  // is left to repeat it with; the password is not kept on.
  hasloSzukania_.fill('\0');
  hasloSzukania_.clear();
  Komentarz(o.blad, true);
  if (o.zleHaslo) {
    // The text is selected, so typing replaces the wrong password.
    edHaslo_->setFocus();
    edHaslo_->selectAll();
  }
}
