/*
 * Hands out the collections as function-local statics, each built on its first call and shared by
 * later callers.
 */
#include "model/kolekcje.h"

TTabelaPrzypomnien& Przypomnienia() {
  static TTabelaPrzypomnien tabela;
  return tabela;
}

TListaKontaktow& Kontakty() {
  static TListaKontaktow lista;
  return lista;
}

TListaNotatek& Notatki() {
  static TListaNotatek lista;
  return lista;
}

TListaHasel& Hasla() {
  static TListaHasel lista;
  return lista;
}
