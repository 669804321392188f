#pragma once
// Synthetic profiles for measuring the data files: reminders, contacts,
// notes and passwords with realistic Polish texts and a mix of repetitions,
// looks, folders and deleted entries. The same seed gives the same profile.

#include <cstdint>

#include "model/kolekcje.h"

struct TProfilSyntetyczny {
  TTabelaPrzypomnien przypomnienia;
  TListaKontaktow kontakty;
  TListaNotatek notatki;
  TListaHasel hasla;
};

// `ilePrzypomnien` reminders; contacts, notes and passwords in proportion
// (a half, a tenth and a tenth of that).
void GenerujProfil(int ilePrzypomnien, uint32_t ziarno, TProfilSyntetyczny& profil);
// Gives `procent` of the reminders the richer repetition as a user would
// set it: alerts, intervals, weekday sets, the n-th or last weekday,
// counts, excluded dates and moved or added occurrences (the start always
// on its rule).
void DodajReguly(TTabelaPrzypomnien& przypomnienia, int procent, uint32_t ziarno);
