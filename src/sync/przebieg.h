#pragma once
// One whole sync run of a profile: the connection with the rules of
// sync/polaczenie.h, the chosen calendar and address book, the engine over
// both. It works on copies only (the settings, the password, the
// profile's entries, the state), so it runs on any thread; what it returns
// is made on the profile's side by TKolekcjeLokalne::Zastosuj.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

#include "model/ikony.h"
#include "sync/http.h"
#include "sync/lokalne.h"
#include "sync/silnik.h"
#include "sync/stan.h"
#include "sync/ustawienia.h"

namespace synchro {

struct TZadanie {
  TUstawieniaSynchronizacji ustawienia;
  QByteArray haslo;
  TObrazLokalny obraz;
  TStan stan;
  const TListaIkon* ikony = nullptr;  // read only; must outlive the run
  int limitMs = 30000;                // per request
  int wPaczce = 100;                  // hrefs per multiget
};

// `transport` null: Qt Network (made on the calling thread).
TWynik Synchronizuj(TZadanie zadanie, ITransport* transport = nullptr,
                    const std::atomic<bool>* przerwij = nullptr,
                    const TSilnik::TFunkcjaPostepu& postep = {}, int* zapytan = nullptr);

// The failure of a run as one translated sentence (certificate errors name
// the fingerprint to accept).
QString OpisBledu(const TStatus& s);

}  // namespace synchro
