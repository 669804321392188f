#include "windows/formuserzy.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/sesja.h"
#include "controls/ikonyprogramu.h"
#include "controls/rysujpozycje.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"

namespace {

constexpr int kWysokoscWiersza = 32;

bool DozwolonyZnak(char32_t z) {
  static const QString polskie = QStringLiteral(u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  if ((z >= U'0' && z <= U'9') || (z >= U'A' && z <= U'Z') || (z >= U'a' && z <= U'z'))
    return true;
  switch (z) {
    case U' ':
    case U'!':
    case U'(':
    case U')':
    case U'-':
    case U'_':
      return true;
    default:
      return z < 0x10000 && polskie.contains(QChar(static_cast<char16_t>(z)));
  }
}

QPushButton* Guzik(const char* ikona, QWidget* parent) {
  auto* b = new QPushButton(IkonaUi(ikona), QString(), parent);
  b->setIconSize(QSize(16, 16));
  return b;
}

}  // namespace

QString OczyscNazweUzytkownika(const QString& nazwa) {
  QString wynik;
  const auto znaki = nazwa.normalized(QString::NormalizationForm_C).toUcs4();
  for (char32_t z : znaki) {
    if (DozwolonyZnak(z))
      wynik.append(QChar(static_cast<char16_t>(z)));
    else
      wynik.append(QLatin1Char('-'));
  }
  wynik.truncate(TSesja::kNajdluzszaNazwa);
  while (wynik.endsWith(QLatin1Char(' '))) wynik.chop(1);
  return wynik;
}

TFormUserzy::TFormUserzy(TSesja& sesja, std::function<void()> odswiezListeUzytkownikow,
                         QWidget* parent)
    : QDialog(parent), sesja_(sesja), odswiezListe_(std::move(odswiezListeUzytkownikow)) {
  setObjectName(QStringLiteral("TFormUserzy"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setMinimumSize(420, 320);
  resize(500, 380);

  lbTytul_ = new QLabel(this);
  lbTytul_->setObjectName(QStringLiteral("lbTytul"));
  QFont pogrubiona = lbTytul_->font();
  pogrubiona.setBold(true);
  lbTytul_->setFont(pogrubiona);
  lbTytul_->setTextFormat(Qt::PlainText);

  tabLista_ = new QWidget(this);
  tabLista_->setObjectName(QStringLiteral("tabLista"));

  wybrany_ = new QLineEdit(tabLista_);
  wybrany_->setObjectName(QStringLiteral("wybrany"));
  wybrany_->setMaxLength(TSesja::kNajdluzszaNazwa);
  wybrany_->setClearButtonEnabled(true);
  wybrany_->installEventFilter(this);
  lbNazwa_ = new QLabel(tabLista_);
  lbNazwa_->setBuddy(wybrany_);

  lista_ = new QListWidget(tabLista_);
  lista_->setObjectName(QStringLiteral("Lista"));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setUniformItemSizes(true);
  lista_->setIconSize(IkonyUzytkownikow().Rozmiar());
  // Each row: picture 1 for the open profile, picture 0 for the others.
  auto* delegat = new TDelegatPozycji(&IkonyUzytkownikow(), kWysokoscWiersza, lista_);
  delegat->UstawWyborObrazu([this](const QModelIndex& indeks) {
    const QString obecny = ObecnyUzytkownik();
    return !obecny.isEmpty() && indeks.data(Qt::DisplayRole).toString() == obecny ? 1 : 0;
  });
  lista_->setItemDelegate(delegat);
  lista_->installEventFilter(this);

  dodaj_ = Guzik("user-add", tabLista_);
  dodaj_->setObjectName(QStringLiteral("dodaj"));
  zmiennazwe_ = Guzik("user-edit", tabLista_);
  zmiennazwe_->setObjectName(QStringLiteral("zmiennazwe"));
  usun_ = Guzik("user-remove", tabLista_);
  usun_->setObjectName(QStringLiteral("usun"));
  przelacz_ = Guzik("user-current", tabLista_);
  przelacz_->setObjectName(QStringLiteral("przelacz"));
  wyloguj_ = Guzik("exit", tabLista_);
  wyloguj_->setObjectName(QStringLiteral("wyloguj"));

  auto* przyciski = new QDialogButtonBox(this);
  btnZamknij_ = przyciski->addButton(QString(), QDialogButtonBox::RejectRole);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));

  // Enter is handled by the name field and the list themselves; no button
  // takes it over as the dialog's default.
  for (QPushButton* b : {dodaj_, zmiennazwe_, usun_, przelacz_, wyloguj_, btnZamknij_})
    b->setAutoDefault(false);

  auto* ukladNazwy = new QHBoxLayout;
  ukladNazwy->addWidget(lbNazwa_);
  ukladNazwy->addWidget(wybrany_, 1);
  auto* lewy = new QVBoxLayout;
  lewy->addLayout(ukladNazwy);
  lewy->addWidget(lista_, 1);

  auto* prawy = new QVBoxLayout;
  prawy->addWidget(dodaj_);
  prawy->addWidget(zmiennazwe_);
  prawy->addWidget(usun_);
  prawy->addSpacing(12);
  prawy->addWidget(przelacz_);
  prawy->addWidget(wyloguj_);
  prawy->addStretch(1);

  auto* ukladStrony = new QHBoxLayout(tabLista_);
  ukladStrony->setContentsMargins(0, 0, 0, 0);
  ukladStrony->addLayout(lewy, 1);
  ukladStrony->addLayout(prawy);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(lbTytul_);
  uklad->addWidget(tabLista_, 1);
  uklad->addWidget(przyciski);

  setTabOrder(wybrany_, lista_);
  setTabOrder(lista_, dodaj_);
  setTabOrder(dodaj_, zmiennazwe_);
  setTabOrder(zmiennazwe_, usun_);
  setTabOrder(usun_, przelacz_);
  setTabOrder(przelacz_, wyloguj_);
  setTabOrder(wyloguj_, btnZamknij_);

  connect(wybrany_, &QLineEdit::editingFinished, this, [this] { OczyscPole(); });
  connect(lista_, &QListWidget::itemSelectionChanged, this, &TFormUserzy::ListaClick);
  connect(lista_, &QListWidget::itemClicked, this, &TFormUserzy::ListaClick);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &TFormUserzy::ListaDblClick);
  connect(dodaj_, &QPushButton::clicked, this, &TFormUserzy::dodajClick);
  connect(zmiennazwe_, &QPushButton::clicked, this, &TFormUserzy::zmiennazweClick);
  connect(usun_, &QPushButton::clicked, this, &TFormUserzy::usunClick);
  connect(przelacz_, &QPushButton::clicked, this, &TFormUserzy::przelaczClick);
  connect(wyloguj_, &QPushButton::clicked, this, &TFormUserzy::wylogujClick);
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::reject);

  odswiezwszystkieteksty();
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Uytkownicy"));
  lbNazwa_->setText(Fraza("nazwa"));
  const auto ustaw = [](QPushButton* b, const char* tekst, const char* podpowiedz) {
    b->setText(Fraza(tekst));
    if (podpowiedz) b->setToolTip(Fraza(podpowiedz));
  };
  ustaw(dodaj_, "Dodaj_nowego", "Dodaj_nowego_uytkownika");
  ustaw(zmiennazwe_, "Zmie_nazw", "Zmie_nazw_wybranego_uytkownika");
  ustaw(usun_, "Usu", "Usu_wybranego_uytkownika");
  ustaw(przelacz_, "Wybierz", "Wybierz_wybranego_uytkownika");
  ustaw(wyloguj_, "Wycz", "Wycz_uytkownika");
  ustaw(btnZamknij_, "Zamknij", nullptr);
  // The column of buttons and the close button below it share one width.
  const QList<QPushButton*> guziki{dodaj_, zmiennazwe_, usun_, przelacz_, wyloguj_, btnZamknij_};
  int szerokosc = 0;
  for (QPushButton* b : guziki) {
    b->setMinimumWidth(0);
    szerokosc = std::max(szerokosc, b->sizeHint().width());
  }
  for (QPushButton* b : guziki) b->setMinimumWidth(szerokosc);
  odswieztytul();
}

QString TFormUserzy::ObecnyUzytkownik() const {
  return sesja_.Otwarta() ? sesja_.Profil() : QString();
}

QString TFormUserzy::Zaznaczony() const {
  const auto zaznaczone = lista_->selectedItems();
  return zaznaczone.isEmpty() ? QString() : zaznaczone.first()->text();
}

void TFormUserzy::Zaznacz(const QString& nazwa) {
  for (int i = 0; i < lista_->count(); ++i) {
    if (lista_->item(i)->text() == nazwa) {
      lista_->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
      lista_->scrollToItem(lista_->item(i));
      return;
    }
  }
  lista_->clearSelection();
}

void TFormUserzy::WypelnijListe(const QStringList& profile) {
  const QString zaznaczony = Zaznaczony();
  {
    const QSignalBlocker blokada(lista_);
    QStringList posortowane = profile;
    posortowane.sort(Qt::CaseInsensitive);
    lista_->clear();
    lista_->addItems(posortowane);
    Zaznacz(zaznaczony);
  }
  odswiezguziki();
}

void TFormUserzy::OdswiezListe() {
  if (odswiezListe_) odswiezListe_();
}

QString TFormUserzy::OczyscPole() {
  const QString nazwa = OczyscNazweUzytkownika(wybrany_->text());
  if (nazwa != wybrany_->text()) wybrany_->setText(nazwa);
  return nazwa;
}

bool TFormUserzy::Istnieje(const QString& nazwa) const {
  const auto foldery = QDir(Lokalizacje().FolderUzytkownikow())
                           .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& folder : foldery)
    if (folder.compare(nazwa, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void TFormUserzy::Blad(const char* klucz) {
  Komunikat(komunikat::Blad, Fraza(klucz));
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::odswieztytul() {
  const QString obecny = ObecnyUzytkownik();
  lbTytul_->setText(Fraza("Obecny_uytkownik_") + (obecny.isEmpty() ? Fraza("aden") : obecny));
}

void TFormUserzy::odswiezguziki() {
  const bool zaznaczony = !lista_->selectedItems().isEmpty();
  dodaj_->setEnabled(true);
  zmiennazwe_->setEnabled(zaznaczony);
  usun_->setEnabled(zaznaczony);
  przelacz_->setEnabled(zaznaczony);
  wyloguj_->setEnabled(sesja_.Otwarta());
  lista_->viewport()->update();
}

void TFormUserzy::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;  // un-minimised, not shown anew

  WysrodkujNaEkranie(*this);
  setWindowTitle(Fraza("Uytkownicy"));
  OdswiezListe();
  odswieztytul();
  const QString obecny = ObecnyUzytkownik();
  {
    const QSignalBlocker blokada(lista_);
    Zaznacz(obecny);
  }
  wybrany_->setText(Zaznaczony());
  odswiezguziki();
  if (lista_->count() > 0)
    lista_->setFocus(Qt::OtherFocusReason);
  else
    wybrany_->setFocus(Qt::OtherFocusReason);
}

bool TFormUserzy::eventFilter(QObject* obiekt, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* klawisz = static_cast<QKeyEvent*>(e);
    const bool enter = klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter;
    if (obiekt == wybrany_ && enter) {
      // Enter on the selected user's name switches to it; on any other name
      // it adds that user.
      const QString nazwa = OczyscPole();
      if (!Zaznaczony().isEmpty() && nazwa == Zaznaczony())
        przelaczClick();
      else
        dodajClick();
      return true;
    }
    if (obiekt == lista_ && enter) {
      ListaDblClick();
      return true;
    }
    if (obiekt == lista_ && klawisz->key() == Qt::Key_Delete && klawisz->modifiers() == 0) {
      usunClick();
      return true;
    }
  }
  return QDialog::eventFilter(obiekt, e);
}

void TFormUserzy::ListaClick() {
  const QString nazwa = Zaznaczony();
  if (!nazwa.isEmpty()) wybrany_->setText(nazwa);
  odswiezguziki();
}

void TFormUserzy::ListaDblClick() {
  if (!Zaznaczony().isEmpty()) przelaczClick();
}

void TFormUserzy::dodajClick() {
  const QString nazwa = OczyscPole();
  if (nazwa.isEmpty() || !BezpiecznaNazwaProfilu(nazwa)) {
    Blad("Najpierw_podaj_nazw_uytkownika");
    return;
  }
  if (Istnieje(nazwa)) {
    Blad("Taki_uytkownik_ju_istnieje");
    return;
  }

  const QString folder = Lokalizacje().FolderProfilu(nazwa);
  QDir().mkpath(folder + QStringLiteral("notes"));
  if (!blok::ZapiszBlokDoPliku(folder + QStringLiteral("user.dat"), nazwa.toStdString())) {
    Komunikat(komunikat::Blad, Fraza("Wystpi_bd_przy_tworzeniu_uytkownika"));
    OdswiezListe();
    odswieztytul();
    odswiezguziki();
    return;
  }

  OdswiezListe();
  {
    const QSignalBlocker blokada(lista_);
    Zaznacz(nazwa);
  }
  wybrany_->setText(nazwa);
  odswieztytul();
  odswiezguziki();
  // The first user of an installation is opened at once.
  if (lista_->count() == 1 && Zaznaczony() == nazwa) przelaczClick();
}

void TFormUserzy::zmiennazweClick() {
  const QString nowa = OczyscPole();
  const QString stara = Zaznaczony();
  if (stara.isEmpty()) {
    Blad("Najpierw_zaznacz_uytkownika");
    return;
  }
  if (nowa.isEmpty() || !BezpiecznaNazwaProfilu(nowa)) {
    Blad("Najpierw_podaj_nazw_uytkownika");
    return;
  }
  if (nowa == stara || !BezpiecznaNazwaProfilu(stara)) {
    odswieztytul();
    odswiezguziki();
    return;
  }
  // Every folder counts, the renamed user's own too: a name that differs
  // only in letter case would clash on systems that ignore case.
  if (Istnieje(nowa)) {
    Blad("Taki_uytkownik_ju_istnieje");
    return;
  }

  const bool obecny = stara == ObecnyUzytkownik();
  if (!QDir(Lokalizacje().FolderUzytkownikow()).rename(stara, nowa)) {
    BladZapisuPliku(Lokalizacje().FolderProfilu(stara));
    OdswiezListe();
    odswieztytul();
    odswiezguziki();
    return;
  }

  QString blad;
  if (!blok::ZapiszBlokDoPliku(Lokalizacje().FolderProfilu(nowa) + QStringLiteral("user.dat"),
                               nowa.toStdString(), &blad)) {
    QString tresc = Fraza("Wystpi_bd_podczas_zapisu_pliku");
    if (!blad.isEmpty()) tresc += QStringLiteral("\r\n") + blad;
    Komunikat(komunikat::Blad, tresc);
  }
  if (!obecny) {
    ZmienKluczHasel(stara, nowa);
  } else {
    // The open profile's files are written into the renamed folder, its
    // passwords keyed with the new name, and the profile opened again.
    sesja_.UstawProfil(nowa);
    ZapiszKonfiguracje();
    sesja_.userkoniec();
    sesja_.userstart();
  }

  OdswiezListe();
  {
    const QSignalBlocker blokada(lista_);
    Zaznacz(nowa);
  }
  wybrany_->setText(Zaznaczony().isEmpty() ? nowa : Zaznaczony());
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::usunClick() {
  const QString nazwa = Zaznaczony();
  if (nazwa.isEmpty()) return;
  const QString pytanie = Fraza("Czy_na_pewno_chcesz_skasowa_uytkownika") + nazwa +
                          QStringLiteral("?\r\n") +
                          Fraza("Jest_to_nieodwracalne_i_wszystkie_dane_u");
  if (Komunikat(komunikat::Pytanie, pytanie) != komunikat::Tak) return;

  // Only a folder directly under the users root is ever deleted.
  const QString korzen = Lokalizacje().FolderUzytkownikow();
  const bool podfolder =
      BezpiecznaNazwaProfilu(nazwa) &&
      QDir(korzen).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).contains(nazwa);
  if (podfolder) {
    const bool obecny = nazwa == ObecnyUzytkownik();
    if (obecny) sesja_.userkoniec();
    const QString sciezka = korzen + nazwa;
    // A profile that is a link to a folder elsewhere loses only the link;
    // inside the folder, links are removed without touching their targets.
    const bool usuniety = QFileInfo(sciezka).isSymLink() ? QFile::remove(sciezka)
                                                          : QDir(sciezka).removeRecursively();
    if (obecny) {
      sesja_.UstawProfil(QString());
      ZapiszKonfiguracje();
    }
    if (!usuniety) BladZapisuPliku(Lokalizacje().FolderProfilu(nazwa));
  }
  OdswiezListe();
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::przelaczClick() {
  const QString nazwa = Zaznaczony();
  if (nazwa.isEmpty()) return;
  sesja_.PrzelaczUzytkownika(nazwa);
  odswieztytul();
  odswiezguziki();
}

void TFormUserzy::wylogujClick() {
  sesja_.userkoniec();
  sesja_.UstawProfil(QString());
  odswieztytul();
  odswiezguziki();
  OdswiezListe();
}
