#include "sync/silnik.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "model/rekordy.h"

namespace synchro {

TLiczniki& TLiczniki::operator+=(const TLiczniki& o) {
  wyslane += o.wyslane;
  pobrane += o.pobrane;
  doKosza += o.doKosza;
  usuniete += o.usuniete;
  konflikty += o.konflikty;
  pominiete += o.pominiete;
  return *this;
}

namespace {

// What the server holds of one item, read.
struct TSerwerowy {
  TZasob zasob;
  TRekord rekord;
  std::string uid;
  std::string skrot;
};

// One run over one collection.
class TPrzebieg {
 public:
  TPrzebieg(IKolekcjaDav& k, const TStronaLokalna& l, TWynik& w, const std::atomic<bool>* przerwij,
            const TSilnik::TFunkcjaPostepu& postep)
      : k_(k),
        l_(l),
        w_(w),
        stan_(w.stan.Kolekcja(l.rodzaj)),
        przerwij_(przerwij),
        postep_(postep),
        kalendarz_(l.rodzaj == TRodzajKolekcji::Zdarzenia) {
    for (const TElementLokalny& e : l_.elementy) lokalne_[e.uid] = &e;
  }

  void Wykonaj() {
    Przebieg();
    w_.liczniki += licz_;
  }

 private:
  void Przebieg();
  bool Stop(const TStatus& s) {
    if (s.Ok() || !s.Krytyczny()) return false;
    if (w_.blad.Ok()) w_.blad = s;
    przerwany_ = true;
    return true;
  }
  bool Przerwany() {
    if (!przerwany_ && przerwij_ && przerwij_->load()) {
      TStatus s;
      s.kod = TKod::Przerwane;
      Stop(s);
    }
    return przerwany_;
  }
  void Uwaga(const std::string& href, const TStatus& s) {
    w_.uwagi << QString::fromStdString(href) + QStringLiteral(": ") + s.opis;
    kompletny_ = false;
  }
  void Postep() {
    if (postep_) postep_({l_.rodzaj, ++zrobione_, wszystkie_});
  }

  bool Czytaj(const TZasob& z, TSerwerowy& s, QString& powod);
  std::vector<TSerwerowy> Pobierz(const std::vector<std::string>& hrefy,
                                  std::vector<std::string>& brak);
  void Rozstrzygnij(const TSerwerowy& s, int glebokosc = 0);
  void PoUsunieciu(const std::string& href);
  void Wyslij(const TElementLokalny& e);
  void UsunNaSerwerze(const TWpisStanu& wpis);
  // The server's version again after a 412, decided anew (once).
  void Ponownie(const std::string& href, const TElementLokalny* nowyLokalny, int glebokosc);

  // Whether the local change is the later one; a server that does not
  // say when it changed the item wins.
  bool LokalnyPozniejszy(const TZasob& z) {
    qint64 t = z.zmieniony;
    if (t == 0) t = k_.CzasZmiany(z.href);
    return t != 0 && l_.zmieniona > t;
  }
  void Zmiana(TZmianaLokalna::TRodzaj rodzaj, const std::string& uid, const std::string& skrotPrzed,
              TRekord rekord, const TWpisStanu* wpisPrzed, bool kopia = false) {
    TZmianaLokalna z;
    z.rodzaj = rodzaj;
    z.kolekcja = l_.rodzaj;
    z.uid = uid;
    z.skrotPrzed = skrotPrzed;
    z.kopiaDoKosza = kopia;
    z.rekord = std::move(rekord);
    if (wpisPrzed) z.wpisPrzed = *wpisPrzed;
    w_.zmiany.push_back(std::move(z));
  }
  // The server's version as a copy of its own (a new UID) in the trash.
  void KopiaWKoszu(TRekord r) {
    std::string uid;
    if (auto* p = std::get_if<TPrzypomnienie>(&r)) uid = p->uid = NowyUidPrzypomnienia();
    if (auto* k = std::get_if<TKontaktWFolderze>(&r)) uid = k->kontakt.uid = NowyUidKontaktu();
    Zmiana(TZmianaLokalna::KopiaWKoszu, uid, {}, std::move(r), nullptr);
  }
  TWpisStanu Wpis(const std::string& uid, const std::string& href, const std::string& etag,
                  const std::string& skrot) const {
    return {uid, href, etag, skrot, {}};
  }

  IKolekcjaDav& k_;
  const TStronaLokalna& l_;
  TWynik& w_;
  TStanKolekcji& stan_;
  const std::atomic<bool>* przerwij_;
  const TSilnik::TFunkcjaPostepu& postep_;
  const bool kalendarz_;
  std::unordered_map<std::string, const TElementLokalny*> lokalne_;
  std::unordered_set<std::string> zalatwione_;  // UIDs decided already this run
  bool kompletny_ = true;
  bool przerwany_ = false;
  int zrobione_ = 0, wszystkie_ = 0;
  TLiczniki licz_;
};

bool TPrzebieg::Czytaj(const TZasob& z, TSerwerowy& s, QString& powod) {
  s.zasob = z;
  if (kalendarz_) {
    TPrzypomnienie p;
    if (!CzytajWydarzenie(z.tresc, l_.ikony, p, &powod)) return false;
    if (p.uid.empty()) {
      powod = QStringLiteral("no UID");
      return false;
    }
    s.uid = p.uid;
    s.skrot = Skrot(TekstWydarzenia(p));
    s.rekord = std::move(p);
  } else {
    TKontaktWFolderze k;
    if (!CzytajKarte(z.tresc, z.href, l_.foldery, k, &powod)) return false;
    s.uid = k.kontakt.uid;
    s.skrot = Skrot(TekstKarty(k.kontakt, k.folder));
    s.rekord = std::move(k);
  }
  return true;
}

std::vector<TSerwerowy> TPrzebieg::Pobierz(const std::vector<std::string>& hrefy,
                                           std::vector<std::string>& brak) {
  std::vector<TSerwerowy> w;
  if (hrefy.empty()) return w;
  std::vector<TZasob> zasoby;
  const TStatus s = k_.Pobierz(hrefy, zasoby, brak);
  if (!s.Ok()) {
    if (!Stop(s)) Uwaga(k_.Sciezka(), s);
    return w;
  }
  std::unordered_set<std::string> odebrane(brak.begin(), brak.end());
  for (const TZasob& z : zasoby) {
    odebrane.insert(z.href);
    TSerwerowy sw;
    QString powod;
    if (!Czytaj(z, sw, powod)) {
      // Left on the server as it is, and not read again until it changes.
      stan_.Ustaw(
          {"", z.href, z.etag, "", powod.isEmpty() ? std::string("-") : powod.toStdString()});
      ++licz_.pominiete;
      continue;
    }
    w.push_back(std::move(sw));
  }
  // An item the server named but did not send comes again next time.
  for (const std::string& h : hrefy)
    if (!odebrane.count(h)) kompletny_ = false;
  return w;
}

void TPrzebieg::Rozstrzygnij(const TSerwerowy& s, int glebokosc) {
  const std::string& href = s.zasob.href;
  const TWpisStanu* wpis = stan_.PoHref(href);
  if (!wpis || wpis->uid != s.uid) {
    // Another item of the server already stands for this UID: a duplicate
    // that only the user can sort out; left as it is.
    const TWpisStanu* inny = stan_.PoUid(s.uid);
    if (inny && inny->href != href) {
      stan_.Ustaw({"", href, s.zasob.etag, "", "duplicate UID " + s.uid});
      ++licz_.pominiete;
      return;
    }
    wpis = nullptr;
  }
  const std::optional<TWpisStanu> przed = wpis ? std::optional<TWpisStanu>(*wpis) : std::nullopt;
  const auto it = lokalne_.find(s.uid);
  const TElementLokalny* lok = it == lokalne_.end() ? nullptr : it->second;
  zalatwione_.insert(s.uid);
  const TWpisStanu* wp = przed ? &*przed : nullptr;

  if (!lok) {
    if (przed && s.skrot == przed->skrot) {
      // Removed here for good, unchanged there: it goes from the server too.
      TWpisStanu w = *przed;
      w.etag = s.zasob.etag;
      UsunNaSerwerze(w);
      return;
    }
    if (przed && LokalnyPozniejszy(s.zasob)) {
      // Removed here after the other device's change: the removal stands,
      // the change is kept in the trash.
      TWpisStanu w = *przed;
      w.etag = s.zasob.etag;
      ++licz_.konflikty;
      KopiaWKoszu(s.rekord);
      UsunNaSerwerze(w);
      return;
    }
    // New there (or changed there after it was removed here).
    if (przed) ++licz_.konflikty;
    Zmiana(TZmianaLokalna::Nowy, s.uid, {}, s.rekord, wp);
    stan_.Ustaw(Wpis(s.uid, href, s.zasob.etag, s.skrot));
    ++licz_.pobrane;
    return;
  }

  const std::string& hl = lok->skrot;
  if (hl == s.skrot) {
    // Both sides hold the same (also after a run cut off before it could
    // remember what it had done).
    stan_.Ustaw(Wpis(s.uid, href, s.zasob.etag, s.skrot));
    return;
  }
  if (przed && s.skrot == przed->skrot) {
    // Only the ETag changed (the server rewrote it); a change made here
    // goes out in the local pass.
    stan_.Ustaw(Wpis(s.uid, href, s.zasob.etag, przed->skrot));
    zalatwione_.erase(s.uid);
    return;
  }
  if (przed && hl == przed->skrot) {
    Zmiana(TZmianaLokalna::Zastap, s.uid, hl, s.rekord, wp);
    stan_.Ustaw(Wpis(s.uid, href, s.zasob.etag, s.skrot));
    ++licz_.pobrane;
    return;
  }
  // Changed on both sides (or new on both with other contents).
  ++licz_.konflikty;
  if (!LokalnyPozniejszy(s.zasob) || lok->wKoszu) {
    Zmiana(TZmianaLokalna::Zastap, s.uid, hl, s.rekord, wp, /*kopia=*/true);
    stan_.Ustaw(Wpis(s.uid, href, s.zasob.etag, s.skrot));
    ++licz_.pobrane;
    return;
  }
  std::string etag;
  const TStatus st = k_.Zapisz(href, lok->tresc, s.zasob.etag, etag);
  if (st.Ok()) {
    KopiaWKoszu(s.rekord);
    stan_.Ustaw(Wpis(s.uid, href, etag, hl));
    ++licz_.wyslane;
    return;
  }
  --licz_.konflikty;
  if (Stop(st)) return;
  if (st.kod == TKod::Konflikt && glebokosc == 0) return Ponownie(href, nullptr, glebokosc + 1);
  Uwaga(href, st);
}

void TPrzebieg::Ponownie(const std::string& href, const TElementLokalny* nowyLokalny,
                         int glebokosc) {
  std::vector<std::string> brak;
  const std::vector<TSerwerowy> s = Pobierz({href}, brak);
  if (przerwany_) return;
  if (!s.empty()) return Rozstrzygnij(s.front(), glebokosc);
  if (!brak.empty()) {
    if (nowyLokalny) {
      // Gone meanwhile: sent as new.
      stan_.UsunHref(href);
      Wyslij(*nowyLokalny);
    } else {
      PoUsunieciu(href);
    }
  }
}

void TPrzebieg::PoUsunieciu(const std::string& href) {
  const TWpisStanu* wpis = stan_.PoHref(href);
  if (!wpis) return;
  const TWpisStanu przed = *wpis;
  stan_.UsunHref(href);
  if (!przed.obcy.empty()) return;
  const auto it = lokalne_.find(przed.uid);
  if (it == lokalne_.end() || it->second->wKoszu) return;  // gone or in the trash here as well
  const TElementLokalny& lok = *it->second;
  if (lok.skrot == przed.skrot) {
    Zmiana(TZmianaLokalna::DoKosza, przed.uid, lok.skrot, {}, &przed);
    ++licz_.doKosza;
    zalatwione_.insert(przed.uid);
  }
  // Changed here since: the local pass sends it as new.
}

void TPrzebieg::Wyslij(const TElementLokalny& e) {
  const TWpisStanu* wpis = stan_.PoUid(e.uid);
  const std::string href = wpis ? wpis->href : k_.Sciezka() + NazwaZasobu(e.uid, kalendarz_);
  const std::string etag = wpis ? wpis->etag : std::string();
  std::string nowy;
  const TStatus s = k_.Zapisz(href, e.tresc, etag, nowy);
  Postep();
  if (s.Ok()) {
    stan_.Ustaw(Wpis(e.uid, href, nowy, e.skrot));
    ++licz_.wyslane;
    return;
  }
  if (Stop(s)) return;
  if (s.kod == TKod::Konflikt || (s.kod == TKod::Brak && wpis)) return Ponownie(href, &e, 0);
  Uwaga(href, s);
}

void TPrzebieg::UsunNaSerwerze(const TWpisStanu& wpis) {
  const TStatus s = k_.Usun(wpis.href, wpis.etag);
  Postep();
  if (s.Ok() || s.kod == TKod::Brak) {
    stan_.UsunHref(wpis.href);
    ++licz_.usuniete;
    return;
  }
  if (Stop(s)) return;
  if (s.kod == TKod::Konflikt) {
    // Changed there meanwhile: decided again with that version (once).
    std::vector<std::string> brak;
    const std::vector<TSerwerowy> sw = Pobierz({wpis.href}, brak);
    for (const TSerwerowy& x : sw) {
      if (x.skrot == wpis.skrot) continue;  // not really changed: next time
      ++licz_.konflikty;
      if (LokalnyPozniejszy(x.zasob)) {
        KopiaWKoszu(x.rekord);
        if (k_.Usun(x.zasob.href, x.zasob.etag).Ok()) stan_.UsunHref(x.zasob.href);
      } else {
        Zmiana(TZmianaLokalna::Nowy, x.uid, {}, x.rekord, &wpis);
        stan_.Ustaw(Wpis(x.uid, x.zasob.href, x.zasob.etag, x.skrot));
        ++licz_.pobrane;
      }
    }
    for (const std::string& h : brak) stan_.UsunHref(h);
    return;
  }
  Uwaga(wpis.href, s);
}

void TPrzebieg::Przebieg() {
  if (stan_.sciezka != k_.Sciezka()) {
    // Another collection than last time: nothing of the old one applies.
    stan_.Wyczysc();
    stan_.sciezka = k_.Sciezka();
  }

  // 1. What changed on the server.
  std::vector<TCzlonek> zmienione;
  std::vector<std::string> usuniete;
  std::string token;
  bool wszystkie = true;
  if (k_.ObslugujeTokeny()) {
    TZmiany z;
    TStatus s = k_.Zmiany(stan_.token, z);
    if (s.kod == TKod::TokenNiewazny) s = k_.Zmiany("", z);
    if (!s.Ok()) {
      if (!Stop(s)) {
        if (w_.blad.Ok()) w_.blad = s;
      }
      return;
    }
    zmienione = std::move(z.zmienione);
    usuniete = std::move(z.usuniete);
    token = z.token;
    wszystkie = z.wszystkie;
  } else {
    const TStatus s = k_.Czlonkowie(zmienione);
    if (!s.Ok()) {
      if (!Stop(s) && w_.blad.Ok()) w_.blad = s;
      return;
    }
  }
  if (wszystkie) {
    // Every member was listed: what the state knows beyond them is gone.
    std::unordered_set<std::string> sa;
    for (const TCzlonek& c : zmienione) sa.insert(c.href);
    for (const TWpisStanu& w : stan_.Wpisy())
      if (!sa.count(w.href)) usuniete.push_back(w.href);
  }

  // 2. The items to fetch: those whose ETag the state does not hold.
  std::vector<std::string> doPobrania;
  for (const TCzlonek& c : zmienione) {
    const TWpisStanu* w = stan_.PoHref(c.href);
    if (w && !c.etag.empty() && w->etag == c.etag) continue;
    doPobrania.push_back(c.href);
  }
  wszystkie_ = int(doPobrania.size());
  for (const TElementLokalny& e : l_.elementy) {
    const TWpisStanu* w = stan_.PoUid(e.uid);
    if (!e.wKoszu && (!w || w->skrot != e.skrot)) ++wszystkie_;
  }
  std::vector<std::string> brak;
  std::vector<TSerwerowy> serwerowe = Pobierz(doPobrania, brak);
  zrobione_ += int(doPobrania.size()) - 1;
  Postep();
  if (Przerwany()) return;
  for (const TSerwerowy& s : serwerowe) {
    Rozstrzygnij(s);
    if (Przerwany()) return;
  }
  for (const std::string& h : brak) usuniete.push_back(h);
  for (const std::string& h : usuniete) PoUsunieciu(h);

  // 3. What changed here.
  for (const TElementLokalny& e : l_.elementy) {
    if (e.wKoszu || zalatwione_.count(e.uid)) continue;
    const TWpisStanu* w = stan_.PoUid(e.uid);
    if (w && w->skrot == e.skrot) continue;
    Wyslij(e);
    if (Przerwany()) return;
  }
  // Removed here for good.
  std::vector<TWpisStanu> doUsuniecia;
  for (const TWpisStanu& w : stan_.Wpisy())
    if (w.obcy.empty() && !lokalne_.count(w.uid) && !zalatwione_.count(w.uid))
      doUsuniecia.push_back(w);
  wszystkie_ += int(doUsuniecia.size());
  for (const TWpisStanu& w : doUsuniecia) {
    UsunNaSerwerze(w);
    if (Przerwany()) return;
  }

  // The token moves on only when every change it covers was taken in.
  if (kompletny_ && !przerwany_ && k_.ObslugujeTokeny()) stan_.token = token;
}

}  // namespace

void TSilnik::Synchronizuj(IKolekcjaDav& kolekcja, const TStronaLokalna& lokalna,
                           TWynik& wynik) const {
  TPrzebieg p(kolekcja, lokalna, wynik, przerwij_, postep_);
  p.Wykonaj();
}

}  // namespace synchro
