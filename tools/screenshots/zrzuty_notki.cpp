// Pictures of the note editor and the password editor: a new entry, a
// sample entry, the additional section unrolled, the password hidden and
// shown.
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

#include "app/formglowny.h"
#include "controls/rollbutton.h"
#include "model/kolekcje.h"
#include "windows/formhaslaedycja.h"
#include "windows/formnotkaedycja.h"
#include "zrzuty.h"

namespace {

// Fills the note editor and the password editor with new and existing entries and photographs each
// state. Existing entries are found by a linear search that compares names and returns the first
// match, or -1 when there is none. The pictures of an existing entry are taken only when the
// editor's fill call returns true. Each editor is one local window reused for its states and
// hidden while it is filled again.
template <typename L>
int Pozycja(const L& lista, const char* nazwa) {
  for (int i = 0; i < lista.Count(); ++i)
    if (lista[i].name == nazwa) return i;
  return -1;
}

void ZrzutyNotatek(TFormGlowny& glowne) {
  TFormNotkaEdycja okno(&glowne);
  okno.UstawPoczatkowyUklad();

  okno.WypelnijNowa(1);
  okno.nazwa()->setText(QStringLiteral("Przepis na barszcz"));
  okno.tekst()->setPlainText(
      QStringLiteral("Buraki, włoszczyzna, zakwas.\nGotować na małym ogniu około godziny."));
  okno.show();
  Zapisz(okno, QStringLiteral("note-editor-new"));
  okno.hide();

  if (okno.WypelnijEdycje(Pozycja(Notatki(), "Lista zakupów"))) {
    okno.rollbDodatkowe()->SetRolled(false);
    okno.show();
    Zapisz(okno, QStringLiteral("note-editor-edit-unrolled"));
    okno.hide();
  }
  okno.UstawPoczatkowyUklad();
}

void ZrzutyHasel(TFormGlowny& glowne) {
  TFormHaslaEdycja okno(&glowne);
  okno.UstawPoczatkowyUklad();

  okno.WypelnijNowe(0);
  okno.show();
  Zapisz(okno, QStringLiteral("password-editor-new"));
  okno.hide();

  if (okno.WypelnijEdycje(Pozycja(Hasla(), "Bank – konto osobiste"))) {
    okno.info()->setPlainText(QStringLiteral("Karta: PIN w sejfie.\nInfolinia 800 123 456."));
    okno.show();
    Zapisz(okno, QStringLiteral("password-editor-edit-hidden"));
    // The window is still open here, so one picture catches both the revealed password and the
    // unrolled section.
    okno.odslonhasloClick();
    okno.rollbDodatkowe()->SetRolled(false);
    Zapisz(okno, QStringLiteral("password-editor-edit-shown-unrolled"));
    okno.hide();
  }
}

void Zrzuty(TFormGlowny& glowne) {
  ZrzutyNotatek(glowne);
  ZrzutyHasel(glowne);
}

static TRejestrZrzutow r("notki", &Zrzuty);

}  // namespace
