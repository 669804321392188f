/*
 * Links the reminder and contact tables with the sync: gives entries their UIDs, copies them into
 * a TObrazLokalny, turns that copy into elements with a text and a hash, and writes the decided
 * changes back. NadajUidy has to run before Obraz, because entries are matched by UID.
 * StronaZdarzen and StronaKontaktow read only the copy, while TKolekcjeLokalne works on the live
 * tables p_ and k_. Zastosuj hashes the current text again, so an entry that changed in the
 * meantime is not overwritten.
 */
#include "sync/lokalne.h"

#include <QString>

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "storage/ical.h"

namespace synchro {

// Trashed reminders are listed too, marked wKoszu, so they differ from entries that are gone. The
// icon list is passed on as a pointer and must outlive the result.
TStronaLokalna StronaZdarzen(const TObrazLokalny& obraz, const TListaIkon* ikony) {
  TStronaLokalna s;
  s.rodzaj = TRodzajKolekcji::Zdarzenia;
  s.zmieniona = obraz.zmianaPrzypomnien;
  s.ikony = ikony;
  s.elementy.reserve(obraz.przypomnienia.size());
  for (const TPrzypomnienie& p : obraz.przypomnienia) {
    TElementLokalny e;
    e.uid = p.uid;
    e.tresc = TekstWydarzenia(p);
    e.skrot = Skrot(e.tresc);
    e.wKoszu = p.deleted;
    s.elementy.push_back(std::move(e));
  }
  return s;
}

TStronaLokalna StronaKontaktow(const TObrazLokalny& obraz) {
  TStronaLokalna s;
  s.rodzaj = TRodzajKolekcji::Kontakty;
  s.zmieniona = obraz.zmianaKontaktow;
  s.foldery = obraz.foldery;
  s.elementy.reserve(obraz.kontakty.size());
  for (const TKontaktWFolderze& k : obraz.kontakty) {
    TElementLokalny e;
    e.uid = k.kontakt.uid;
    // The folder name goes into the hashed text; Zastosuj has to build the text the same way, or
    // unchanged contacts would look edited.
    e.tresc = TekstKarty(k.kontakt, k.folder);
    e.skrot = Skrot(e.tresc);
    e.wKoszu = k.kontakt.deleted;
    s.elementy.push_back(std::move(e));
  }
  return s;
}

// The first entry with a UID keeps it; empty and repeated ones get another. Of "a", "a" and "",
// only the first stays as it is.
TZmienioneKolekcje TKolekcjeLokalne::NadajUidy() {
  TZmienioneKolekcje w;
  std::unordered_set<std::string> uidy;
  for (int i = 0; i < p_.LiczbaWpisow(); ++i) {
    TPrzypomnienie& p = p_[i];
    if (!p.uid.empty() && uidy.insert(p.uid).second) continue;
    // The UID an export of it has given, so that a calendar that took the
    // export knows it; unless another reminder has that one.
    std::string uid = p.uid.empty() ? ical::UidPrzypomnienia(p) : std::string();
    if (uid.empty() || uidy.count(uid)) uid = NowyUidPrzypomnienia();
    p.uid = uid;
    uidy.insert(uid);
    w.przypomnienia = true;
  }
  // Contacts are checked only among themselves; a reminder may hold the same UID.
  uidy.clear();
  for (int i = 0; i < k_.Count(); ++i) {
    TAdresObj& k = k_[i];
    if (!k.uid.empty() && uidy.insert(k.uid).second) continue;
    k.uid = NowyUidKontaktu();
    uidy.insert(k.uid);
    w.kontakty = true;
  }
  return w;
}

// The root and an unknown folder id both give an empty name, which Folder turns back into the
// root.
std::string TKolekcjeLokalne::FolderKontaktu(const TAdresObj& k) const {
  const auto& korzenie = k_.folders.Korzenie();
  if (!korzenie.empty() && korzenie.front()->folder.id == k.folder_id) return {};
  const TFolderObj* f = k_.folders.FolderPoId(k.folder_id);
  return f ? f->name : std::string();
}

TObrazLokalny TKolekcjeLokalne::Obraz(qint64 zmianaPrzypomnien, qint64 zmianaKontaktow) const {
  TObrazLokalny o;
  o.zmianaPrzypomnien = zmianaPrzypomnien;
  o.zmianaKontaktow = zmianaKontaktow;
  o.przypomnienia.reserve(std::size_t(p_.LiczbaWpisow()));
  for (int i = 0; i < p_.LiczbaWpisow(); ++i) o.przypomnienia.push_back(p_[i]);
  o.kontakty.reserve(std::size_t(k_.Count()));
  for (int i = 0; i < k_.Count(); ++i) o.kontakty.push_back({k_[i], FolderKontaktu(k_[i])});
  // Starts at 1 to leave out the root, whose contacts carry an empty folder name.
  for (int i = 1; i < k_.folders.Count(); ++i) o.foldery.push_back(k_.folders.FolderNr(i)->name);
  return o;
}

// Finds a folder by name without regard to case, or adds one. The root must exist before front()
// is called, so an empty tree gets one first.
int32_t TKolekcjeLokalne::Folder(const std::string& nazwa) {
  auto& drzewo = k_.folders;
  if (drzewo.Count() == 0) drzewo.DodajFolder(std::string(), nullptr);
  const int32_t korzen = drzewo.Korzenie().front()->folder.id;
  if (nazwa.empty()) return korzen;
  const QString n = QString::fromStdString(nazwa);
  for (int i = 1; i < drzewo.Count(); ++i)
    if (QString::fromStdString(drzewo.FolderNr(i)->name).compare(n, Qt::CaseInsensitive) == 0)
      return drzewo.FolderNr(i)->id;
  return drzewo.DodajFolder(nazwa, nullptr)->folder.id;
}

TZmienioneKolekcje TKolekcjeLokalne::Zastosuj(const std::vector<TZmianaLokalna>& zmiany,
                                              TStan& stan) {
  TZmienioneKolekcje w;
  // These hold positions, not pointers, since adding may move the table; they stay right because
  // entries are only appended here.
  std::unordered_map<std::string, int> przypomnienia, kontakty;
  for (int i = 0; i < p_.LiczbaWpisow(); ++i) przypomnienia.emplace(p_[i].uid, i);
  for (int i = 0; i < k_.Count(); ++i) kontakty.emplace(k_[i].uid, i);

  // The change cannot be made: the run's state of the entry goes back.
  const auto cofnij = [&](const TZmianaLokalna& z) {
    TStanKolekcji& s = stan.Kolekcja(z.kolekcja);
    // Without an earlier entry to restore, the state simply forgets the UID.
    s.UsunUid(z.uid);
    // With the old ETag, the next run's write is refused (412) and the
    // server's version is fetched and compared again.
    if (z.wpisPrzed) s.Ustaw(*z.wpisPrzed);
  };

  for (const TZmianaLokalna& z : zmiany) {
    if (z.kolekcja == TRodzajKolekcji::Zdarzenia) {
      const TPrzypomnienie* nowe = std::get_if<TPrzypomnienie>(&z.rekord);
      const auto it = przypomnienia.find(z.uid);
      TPrzypomnienie* obecne = it == przypomnienia.end() ? nullptr : &p_[it->second];
      switch (z.rodzaj) {
        case TZmianaLokalna::Nowy:
        case TZmianaLokalna::KopiaWKoszu: {
          if (!nowe) break;
          if (obecne) {
            // Made here meanwhile under the same UID: compared next time.
            if (z.rodzaj == TZmianaLokalna::Nowy) cofnij(z);
            break;
          }
          TPrzypomnienie p = *nowe;
          p.deleted = z.rodzaj == TZmianaLokalna::KopiaWKoszu;
          // The index is taken before Dodaj, while the count is still the position the new entry
          // will get.
          przypomnienia.emplace(p.uid, p_.LiczbaWpisow());
          p_.Dodaj(std::move(p));
          w.przypomnienia = true;
          break;
        }
        case TZmianaLokalna::Zastap:
        case TZmianaLokalna::DoKosza: {
          // An entry edited since the sync compared it no longer has the expected hash; the local
          // version is kept and the change is taken back in the state. A missing entry is handled
          // alike.
          if (!obecne || Skrot(TekstWydarzenia(*obecne)) != z.skrotPrzed) {
            cofnij(z);
            break;
          }
          if (z.rodzaj == TZmianaLokalna::DoKosza) {
            obecne->deleted = true;
          } else if (nowe) {
            // The assignment below overwrites the whole record, so the trash mark is saved and put
            // back.
            const bool wKoszu = obecne->deleted;
            if (z.kopiaDoKosza) {
              TPrzypomnienie kopia = *obecne;
              // Two entries with one UID would break the matching, so the trashed copy gets a new
              // one.
              kopia.uid = NowyUidPrzypomnienia();
              kopia.deleted = true;
              const int indeks = int(it->second);
              p_.Dodaj(std::move(kopia));
              obecne = &p_[indeks];  // the table may have moved
            }
            *obecne = *nowe;
            obecne->deleted = wKoszu;
          }
          w.przypomnienia = true;
          break;
        }
      }
      continue;
    }

    const TKontaktWFolderze* nowy = std::get_if<TKontaktWFolderze>(&z.rekord);
    const auto it = kontakty.find(z.uid);
    TAdresObj* obecny = it == kontakty.end() ? nullptr : &k_[it->second];
    switch (z.rodzaj) {
      case TZmianaLokalna::Nowy:
      case TZmianaLokalna::KopiaWKoszu: {
        if (!nowy) break;
        if (obecny) {
          if (z.rodzaj == TZmianaLokalna::Nowy) cofnij(z);
          break;
        }
        auto k = std::make_unique<TAdresObj>(nowy->kontakt);
        k->folder_id = Folder(nowy->folder);
        k->deleted = z.rodzaj == TZmianaLokalna::KopiaWKoszu;
        kontakty.emplace(k->uid, k_.Count());
        k_.Dodaj(std::move(k));
        w.kontakty = true;
        break;
      }
      case TZmianaLokalna::Zastap:
      case TZmianaLokalna::DoKosza: {
        if (!obecny || Skrot(TekstKarty(*obecny, FolderKontaktu(*obecny))) != z.skrotPrzed) {
          cofnij(z);
          break;
        }
        if (z.rodzaj == TZmianaLokalna::DoKosza) {
          obecny->deleted = true;
        } else if (nowy) {
          if (z.kopiaDoKosza) {
            auto kopia = std::make_unique<TAdresObj>(*obecny);
            kopia->uid = NowyUidKontaktu();
            kopia->deleted = true;
            k_.Dodaj(std::move(kopia));
            obecny = &k_[it->second];
          }
          const bool wKoszu = obecny->deleted;
          *obecny = nowy->kontakt;
          // Folder id and trash mark belong to this table and were just overwritten by the
          // assignment, so both are set after it.
          obecny->folder_id = Folder(nowy->folder);
          obecny->deleted = wKoszu;
        }
        w.kontakty = true;
        break;
      }
    }
  }
  return w;
}

}  // namespace synchro
