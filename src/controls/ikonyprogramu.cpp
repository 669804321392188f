/*
 * Gives the program's pictures by index, so the order of names in each list is what callers depend
 * on: insert or reorder a name and their indices point elsewhere. The fixed lists are static
 * locals, built on the first call and then shared by reference. The two reminder lists are
 * returned by value and built anew at each call, since they follow the icon list.
 */
#include "controls/ikonyprogramu.h"

#include <initializer_list>

#include "controls/obrazy.h"

namespace {

// The index is the position in `nazwy`; prefix "ui" with name "ok" loads ":/ui/ok.svg".
TListaObrazow Lista(QSize rozmiar, const char* prefiks, std::initializer_list<const char*> nazwy) {
  TListaObrazow lista(rozmiar);
  for (const char* n : nazwy)
    lista.Dodaj(QStringLiteral(":/%1/%2.svg").arg(QLatin1String(prefiks), QLatin1String(n)));
  return lista;
}

}  // namespace

QIcon IkonaUi(const char* nazwa) {
  return IkonaZPliku(QStringLiteral(":/ui/%1.svg").arg(QString::fromLatin1(nazwa)));
}

const TListaObrazow& IkonyKalend() {
  static const TListaObrazow lista = Lista(QSize(20, 20), "marks",
                                           {"note-own", "reminder-own", "birthday", "nameday",
                                            "note-repeated", "reminder-repeated", "occasion"});
  return lista;
}

namespace {
// One list of names serves both sizes, so an index means the same page at 32 and at 64 pixels.
TListaObrazow StronyPanelu(int rozmiar) {
  return Lista(QSize(rozmiar, rozmiar), "pages",
               {"reminders", "addressbook", "notepad", "passwords", "namedays", "trash-empty",
                "trash-full"});
}
}  // namespace

const TListaObrazow& IkonyPanelLewy32() {
  static const TListaObrazow lista = StronyPanelu(32);
  return lista;
}

const TListaObrazow& IkonyPanelLewy64() {
  static const TListaObrazow lista = StronyPanelu(64);
  return lista;
}

const TListaObrazow& IkonyGuziki() {
  static const TListaObrazow lista = Lista(QSize(20, 20), "ui", {"ok", "cancel", "play-sound"});
  return lista;
}

const TListaObrazow& IkonyFolderow() {
  static const TListaObrazow lista = Lista(QSize(16, 16), "ui", {"folder-open", "folder-closed"});
  return lista;
}

namespace {

// Folder rows first, then the pictures of the elements.
TListaObrazow ListaFolderowa(std::initializer_list<const char*> elementy) {
  TListaObrazow lista(QSize(20, 20));
  lista.Dodaj(QStringLiteral(":/ui/folder-open.svg"));
  lista.Dodaj(QStringLiteral(":/ui/folder-closed.svg"));
  for (const char* e : elementy) lista.Dodaj(QString::fromLatin1(e));
  return lista;
}

}  // namespace

const TListaObrazow& IkonyAdresy() {
  // The order must follow contact_type: type 3 is picture 2 + 3 = 5, work.
  static const TListaObrazow lista =
      ListaFolderowa({":/contacts/person.svg", ":/contacts/family.svg", ":/contacts/friend.svg",
                      ":/contacts/work.svg", ":/contacts/company.svg", ":/contacts/other.svg"});
  return lista;
}

const TListaObrazow& IkonyNotatnik() {
  static const TListaObrazow lista = ListaFolderowa({":/ui/note-page.svg"});
  return lista;
}

const TListaObrazow& IkonyHasla() {
  static const TListaObrazow lista = ListaFolderowa({":/ui/key.svg"});
  return lista;
}

const TListaObrazow& IkonyUzytkownikow() {
  static const TListaObrazow lista = Lista(QSize(24, 24), "ui", {"user", "user-current"});
  return lista;
}

const TListaObrazow& IkonyFlagi() {
  static const TListaObrazow lista = Lista(QSize(20, 20), "ui", {"language"});
  return lista;
}

TListaObrazow ListaIkonPrzypomnienia() {
  TListaObrazow lista(QSize(48, 48));
  for (const QIcon& ikona : ObrazyIkon().IkonyPrzypomnienia()) lista.Dodaj(ikona);
  return lista;
}

TListaObrazow ListaIkonPrzypgridMale() {
  // These six pictures must agree in number with kPierwszaMalaIkona: entry 2 of the icon list
  // lands at 6 + 2 = 8. Adding one here means raising that constant.
  TListaObrazow lista = Lista(
      QSize(20, 20), "ui",
      {"content-marker", "priority-1", "priority-2", "priority-3", "priority-4", "priority-5"});
  for (const QIcon& ikona : ObrazyIkon().IkonyPrzypgridMale()) lista.Dodaj(ikona);
  return lista;
}
