/*
 * Builds the help dialogs from phrases and the constants of oprogramie. The constructors create
 * the controls first, then set the texts that the static functions compose, and size the window
 * last. UstawOknoPomocy gives the three windows their shared flags, among them deletion on close,
 * so they have to be created with new, and a pointer to one is stale once it has closed. In the
 * about window the links go to the system opener, while two buttons trigger actions owned
 * elsewhere and held through QPointer, since those may be null or go first.
 */
#include "windows/formabout.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazikony.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "platform/adresy.h"
#include "platform/zasoby.h"
#include "storage/lokalizacje.h"

namespace {

// The height has no constant of its own: DopasujRozmiar works it out from this width.
constexpr int kSzerokoscAbout = 560;
constexpr int kRozmiarObrazu = 128;
constexpr int kWysokoscTytulu = 24;  // pixels
constexpr int kWysokoscLicencji = 132;

// A phrase with its line breaks as "\n" (the phrase list keeps "\r\n").
QString TekstFrazy(const char* klucz) {
  // The callers below split at "\n" or turn it into <br>; a "\r" left behind would stay at the end
  // of a line and spoil the comparisons and the markup.
  return Fraza(klucz).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// For display only: the link in TekstLicencji is made from the unconverted path.
QString Folder(const QString& sciezka) { return QDir::toNativeSeparators(sciezka); }

// The label belongs to its parent, so nobody deletes it by hand. The font is copied, changed and
// set again because font() gives no writable access.
QLabel* Pogrubiona(QWidget* rodzic, const char* nazwa) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The object name is fixed, so a window can hold one such memo without two children answering to
// "memInfo".
QPlainTextEdit* Memo(QWidget* rodzic) {
  auto* m = new QPlainTextEdit(rodzic);
  m->setObjectName(QStringLiteral("memInfo"));
  m->setReadOnly(true);
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab leaves the memo for the button instead of being typed.
  m->setTabChangesFocus(true);
  return m;
}

// WA_DeleteOnClose makes the window delete itself, which rules out an instance on the stack or one
// reused after closing.
void UstawOknoPomocy(QDialog& okno, const char* nazwa) {
  okno.setObjectName(QString::fromLatin1(nazwa));
  okno.setAttribute(Qt::WA_DeleteOnClose);
  okno.setModal(true);
  okno.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

}  // namespace

QString WersjaZCzterechLiczb(const QString& wersja) {
  QStringList czesci = wersja.split(QLatin1Char('.'));
  QStringList liczby;
  for (int i = 0; i < 4; ++i) {
    bool liczba = false;
    const int n = i < czesci.size() ? czesci.at(i).trimmed().toInt(&liczba) : 0;
    liczby << QString::number(liczba ? n : 0);
  }
  return liczby.join(QLatin1Char('.'));
}

// ORGANIZER_VERSION has to be a string literal, as QStringLiteral accepts nothing else.
QString WersjaProgramu() { return WersjaZCzterechLiczb(QStringLiteral(ORGANIZER_VERSION)); }

// The name is appended without a separator, so the program's data folder has to come with its
// closing slash. The result ends in one too.
QString FolderLicencji() { return platform::FolderDanychProgramu() + QStringLiteral("licences/"); }

// ---------------------------------------------------------------------------
// About

TFormAbout::TFormAbout(QAction* odwiedzStrone, QAction* wsparcie, QWidget* parent)
    : QDialog(parent), odwiedzStrone_(odwiedzStrone), wsparcie_(wsparcie) {
  UstawOknoPomocy(*this, "TFormAbout");
  setWindowTitle(Fraza("O_programie"));

  // The top panel: the program's picture and its name with the version, on
  // the light colour of a page.
  auto* gora = new QWidget(this);
  gora->setObjectName(QStringLiteral("pnlGora"));
  // A plain child widget leaves its background to the parent; without this the Base role set next
  // would not be painted.
  gora->setAutoFillBackground(true);
  gora->setBackgroundRole(QPalette::Base);
  image1_ = new TObrazIkony(QIcon(QStringLiteral(":/app/organizer.svg")), kRozmiarObrazu, gora);
  image1_->setObjectName(QStringLiteral("Image1"));
  lbTitle_ = new QLabel(gora);
  lbTitle_->setObjectName(QStringLiteral("lbTitle"));
  QFont fTytul = lbTitle_->font();
  fTytul.setPixelSize(kWysokoscTytulu);
  fTytul.setBold(true);
  lbTitle_->setFont(fTytul);
  lbTitle_->setWordWrap(true);
  lbTitle_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* ukladGory = new QHBoxLayout(gora);
  ukladGory->setContentsMargins(16, 12, 16, 12);
  ukladGory->setSpacing(16);
  ukladGory->addWidget(image1_, 0, Qt::AlignVCenter);
  ukladGory->addWidget(lbTitle_, 1, Qt::AlignVCenter);

  lbAbout_ = new QLabel(this);
  lbAbout_->setObjectName(QStringLiteral("lbAbout"));
  lbAbout_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbAbout_->setWordWrap(true);
  lbAbout_->setTextFormat(Qt::RichText);
  lbAbout_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  // QLabel emits linkActivated only while it doesn't open links itself, so the handler below
  // depends on this setting.
  lbAbout_->setOpenExternalLinks(false);
  connect(lbAbout_, &QLabel::linkActivated, this,
          [](const QString& adres) { platform::TOtwieraczSystemowy().Otworz(adres); });

  lbLicencje_ = Pogrubiona(this, "lbLicencje");
  memLicencje_ = new QTextBrowser(this);
  memLicencje_->setObjectName(QStringLiteral("memLicencje"));
  // Otherwise the browser would follow a clicked link itself and replace the licence text with the
  // target.
  memLicencje_->setOpenLinks(false);
  memLicencje_->setFixedHeight(kWysokoscLicencji);
  memLicencje_->setTabChangesFocus(true);
  connect(memLicencje_, &QTextBrowser::anchorClicked, this,
          [](const QUrl& adres) { platform::TOtwieraczSystemowy().Otworz(adres.toString()); });
  lbLicencje_->setBuddy(memLicencje_);

  btnOtworzStrone_ =
      GuzikDialogu(this, IkonaUi("web"), Fraza("Visit_site"), "btnOtworzStrone", true);
  btnWsparcie_ = GuzikDialogu(this, IkonaUi("donate"), Fraza("Don_title"), "btnWsparcie");
  btnZamknij_ = GuzikDialogu(this, QIcon(), Fraza("Zamknij"), "btnZamknij");
  // Without an action the button keeps the phrase it was made with, though it's hidden further
  // down.
  if (odwiedzStrone_) {
    btnOtworzStrone_->setText(odwiedzStrone_->text());
    btnOtworzStrone_->setToolTip(odwiedzStrone_->toolTip());
  }
  // A command hidden for want of its address hides its button too.
  btnOtworzStrone_->setVisible(odwiedzStrone_ && odwiedzStrone_->isVisible());
  // A null action hides the button as well, which is the state when the caller passes none.
  btnWsparcie_->setVisible(wsparcie_ && wsparcie_->isVisible());
  // isHidden() is asked here, not isVisible(): inside the constructor the window isn't shown yet,
  // so isVisible() would be false for a button that is going to appear. With the web button gone,
  // Enter falls to the closing button.
  if (btnOtworzStrone_->isHidden()) btnZamknij_->setDefault(true);
  // The pointer is tested again at the click, because the action may have been destroyed while the
  // window was open.
  connect(btnOtworzStrone_, &QPushButton::clicked, this, [this] {
    if (odwiedzStrone_) odwiedzStrone_->trigger();
  });
  // The support window comes after this one has gone.
  connect(btnWsparcie_, &QPushButton::clicked, this, [this] {
    // Copied to a local first, so that nothing after close() reads a member of a window that
    // deletes itself on closing.
    const QPointer<QAction> wsparcie = wsparcie_;
    close();
    // The zero timer fires from the event loop, after this click handler has returned. With the
    // action as its context, the call is dropped if the action is destroyed in the meantime.
    if (wsparcie) QTimer::singleShot(0, wsparcie, &QAction::trigger);
  });
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::close);

  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(btnOtworzStrone_);
  przyciski->addWidget(btnWsparcie_);
  przyciski->addStretch(1);
  przyciski->addWidget(btnZamknij_);

  auto* srodek = new QVBoxLayout;
  srodek->setContentsMargins(16, 12, 16, 12);
  srodek->setSpacing(8);
  srodek->addWidget(lbAbout_);
  srodek->addSpacing(4);
  srodek->addWidget(lbLicencje_);
  srodek->addWidget(memLicencje_);
  srodek->addSpacing(4);
  srodek->addLayout(przyciski);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(gora);
  uklad->addLayout(srodek, 1);

  lbTitle_->setText(TekstTytulu());
  // The web page and the e-mail address as links.
  QStringList linie;
  // Both are compared with whole lines below, so an address inside a longer sentence stays plain
  // text.
  const QString strona = oprogramie::StronaProgramu(), email = oprogramie::EmailAutora();
  for (const QString& linia : TekstOProgramie().split(QLatin1Char('\n'))) {
    // The label shows rich text, so characters such as "&" and "<" in a phrase must be escaped.
    // The comparisons use the raw line, since escaping could change an address.
    const QString html = linia.toHtmlEscaped();
    // The test for empty matters: the about text has blank lines, and an unset page would match
    // them and turn each into an empty link.
    if (!strona.isEmpty() && linia == strona)
      linie << QStringLiteral("<a href=\"%1\">%1</a>").arg(html);
    else if (!email.isEmpty() && linia == email)
      linie << QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(html);
    else linie << html;
  }
  lbAbout_->setText(linie.join(QStringLiteral("<br>")));
  lbLicencje_->setText(Fraza("abo_licencje"));
  memLicencje_->setHtml(TekstLicencji());

  // Comes after the texts, whose wrapped height decides the window's height.
  DopasujRozmiar();
}

QString TFormAbout::TekstTytulu() {
  return QString::fromLatin1(oprogramie::kTytulProgramu) + QLatin1Char('\n') + Fraza("abo_t1") +
         QLatin1Char(' ') + WersjaProgramu();
}

// Empty strings in the list become the blank lines between paragraphs. The constructor splits the
// result at "\n" again, so each address has to stay on a line of its own to become a link.
QString TFormAbout::TekstOProgramie() {
  const QString autor = QString::fromLatin1(oprogramie::kAutor);
  const QStringList linie = {
      TekstFrazy("abo_t2") + QLatin1Char(' ') + autor,
      QString(),
      TekstFrazy("abo_t3"),
      QString(),
      TekstFrazy("abo_t4"),
      TekstFrazy("abo_t5"),
      QString(),
      QStringLiteral("\u00A9 %1 %2").arg(oprogramie::LataPraw(), autor),
  };
  QStringList wszystkie = linie;
  for (const QString& adres : {oprogramie::StronaProgramu(), oprogramie::EmailAutora()})
    if (!adres.isEmpty()) wszystkie << adres;
  return wszystkie.join(QLatin1Char('\n'));
}

QString TFormAbout::TekstLicencji() {
  // Escaping comes before the line breaks are replaced; the other way round the <br> tags would be
  // escaped and shown as text.
  const auto akapit = [](const QString& tekst) {
    QString html = tekst.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
  };
  QString html;
  // The three picture sets, as their licences ask to be named.
  html += QStringLiteral("<p><b>") + TekstFrazy("abo_ikony").toHtmlEscaped() +
          QStringLiteral("</b><br>");
  // This literal is markup already and closes the paragraph opened above, so it isn't passed
  // through akapit.
  html += QStringLiteral(
      "Noto Emoji \u00A9 Google Inc. \u2013 Apache License 2.0<br>"
      "Tabler Icons \u00A9 2020\u20132026 Pawel Kuna \u2013 MIT License<br>"
      "Lucide \u00A9 2026 Lucide Icons and Contributors \u2013 ISC License</p>");
  html += akapit(TekstFrazy("abo_imieniny"));
  // The folder as a link that opens it.
  const QString folder = FolderLicencji();
  // Both values go into one arg() call, which fills the places in a single pass: a "%2" occurring
  // in the folder's path is then not mistaken for a place. Both are escaped, as a folder name may
  // contain "&".
  const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(QUrl::fromLocalFile(folder).toString().toHtmlEscaped(),
                                Folder(folder).toHtmlEscaped());
  // The phrase is escaped before the link is put in, so the link's own tags survive.
  QString pliki = TekstFrazy("abo_pliki_licencji").toHtmlEscaped();
  pliki.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  html += QStringLiteral("<p>") + WstawWartosci(pliki, {link}) + QStringLiteral("</p>");
  return html;
}

// Runs in the constructor and again at showing, when the style and fonts in effect may differ from
// those at creation.
void TFormAbout::DopasujRozmiar() {
  // A fixed window as wide as set, as high as its texts need.
  ensurePolished();
  // Forces the layout to take in the latest texts before it is asked for a height. That height is
  // for a given width because the labels wrap: a narrower window needs more lines.
  layout()->activate();
  setFixedSize(kSzerokoscAbout, layout()->totalHeightForWidth(kSzerokoscAbout));
}

void TFormAbout::showEvent(QShowEvent* e) {
  // Goes before centring, which needs the final size.
  DopasujRozmiar();
  QDialog::showEvent(e);
  WysrodkujNaEkranie(*this);
  (btnOtworzStrone_->isHidden() ? btnZamknij_ : btnOtworzStrone_)->setFocus();
}

// ---------------------------------------------------------------------------
// Information

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent) {
  UstawOknoPomocy(*this, "TfrmInfo");
  setWindowTitle(Fraza("Inf_title"));
  memInfo_ = Memo(this);
  btnZamknij_ = GuzikDialogu(this, QIcon(), Fraza("Zamknij"), "btnZamknij", true);
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::close);

  QHBoxLayout* przyciski = RzadGuzikow({btnZamknij_});
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(12, 12, 12, 12);
  uklad->addWidget(memInfo_, 1);
  uklad->addLayout(przyciski);

  // Set as plain text, so "<" or "&" in a folder name shows as it is.
  memInfo_->setPlainText(Tekst());
  resize(620, 280);
}

// Reads the locations at each call, so a window made later shows the folders in effect then.
QString TfrmInfo::Tekst() {
  const TLokalizacje& l = Lokalizacje();
  return WstawWartosci(
      TekstFrazy("Inf_text"),
      {Folder(l.FolderGlowny()), Folder(l.FolderUzytkownikow()), Folder(l.FolderUzytkownika())});
}

void TfrmInfo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Centred once the base class has handled the event; the focus then goes to the button, as the
  // memo would otherwise be first in line for it.
  WysrodkujNaEkranie(*this);
  btnZamknij_->setFocus();
}

// ---------------------------------------------------------------------------
// Support

TfrmDonate::TfrmDonate(QWidget* parent) : QDialog(parent) {
  UstawOknoPomocy(*this, "TfrmDonate");
  setWindowTitle(Fraza("Don_title"));
  lbAutorInfo_ = Pogrubiona(this, "lbAutorInfo");
  lbAutorInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  memInfo_ = Memo(this);

  // The bottom panel: the address that receives support.
  auto* dol = new QWidget(this);
  dol->setObjectName(QStringLiteral("pnlDol"));
  image1_ = new TObrazIkony(IkonaUi("donate"), 32, dol);
  image1_->setObjectName(QStringLiteral("Image1"));
  // Selectable, so that the address can be copied with the mouse.
  lbEmailPayPal_ = Pogrubiona(dol, "lbEmailPayPal");
  lbEmailPayPal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  btnZamknij_ = GuzikDialogu(dol, QIcon(), Fraza("Zamknij"), "btnZamknij", true);
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::close);
  auto* ukladDolu = new QHBoxLayout(dol);
  ukladDolu->setContentsMargins(0, 0, 0, 0);
  ukladDolu->addWidget(image1_);
  ukladDolu->addWidget(lbEmailPayPal_, 1);
  ukladDolu->addWidget(btnZamknij_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(12, 12, 12, 12);
  uklad->setSpacing(10);
  uklad->addWidget(lbAutorInfo_);
  uklad->addWidget(memInfo_, 1);
  uklad->addWidget(dol);

  const QString email = oprogramie::EmailAutora();
  // The angle brackets come and go with the address: without one the second line is the author's
  // name alone, not a name followed by " <>".
  lbAutorInfo_->setText(
      QString::fromLatin1(oprogramie::kTytulProgramu) + QLatin1Char('\n') +
      QString::fromLatin1(oprogramie::kAutor) +
      (email.isEmpty() ? QString() : QStringLiteral(" <") + email + QLatin1Char('>')));
  lbEmailPayPal_->setText(oprogramie::EmailWsparcia());
  memInfo_->setPlainText(Tekst());
  resize(560, 270);
}

// The spaces are added here, so the two phrases need none at the edges that meet the address.
QString TfrmDonate::Tekst() {
  return TekstFrazy("Don_t1") + QLatin1Char(' ') + oprogramie::EmailWsparcia() + QLatin1Char(' ') +
         TekstFrazy("Don_t2");
}

void TfrmDonate::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  WysrodkujNaEkranie(*this);
  btnZamknij_->setFocus();
}
