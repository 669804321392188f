#pragma once
// The three kinds of element of the collections: a contact of the address
// book, a note of the notepad and an entry of the password store. Plain
// records: windows edit them, storage writes them. A new record has every
// text empty, every number 0, every flag false and every date 0.0.
//
// Also here: the name under which a contact is shown everywhere, built from
// a template such as "[%4 ][%2, ][%1][ (%3)]" when the contact has no
// display name of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "model/dataczas.h"
#include "model/foldery.h"
#include "model/sekret.h"

class TAdresObj : public TElementObj {
 public:
  std::string titles;
  std::string firstname;
  std::string lastname;
  std::string nickname;
  std::string display_name;  // empty: built from the template
  std::string street;
  std::string city;
  std::string country;
  std::string phonenumbers;  // several lines
  std::string emails;        // several lines
  std::string websites;      // several lines
  TDateTime birthday = 0;    // the time part is not used
  TDateTime nameday = 0;     // only month and day are used
  bool birthday_enabled = false;
  bool nameday_enabled = false;
  bool birthday_reminder = false;
  bool nameday_reminder = false;
  uint16_t birthday_early_reminder = 0;  // days before; 0: none (editor: 0 … 364)
  uint16_t nameday_early_reminder = 0;
  bool birthday_early_daily_reminder = false;
  bool nameday_early_daily_reminder = false;
  std::string info;          // several lines
  uint8_t contact_type = 0;  // 0 … 5: phrases contact_type_01 … contact_type_06
  // Later additions, optional in the file (older files lack them):
  std::string uid;  // the contact's identity in other programs (vCard UID); made when missing
  std::string organization;
  std::string job_title;
  std::string postal_code;
  std::string region;  // state, province or voivodeship
  // The year of `birthday` is not known: the date lies in 2004 (a leap
  // year, so that 29 February stands), no age is shown and the day counts
  // in every year.
  bool birthday_no_year = false;
};

// A new identity for a contact: "urn:uuid:" and a random UUID.
std::string NowyUidKontaktu();

class TNotkaObj : public TElementObj {
 public:
  std::string name;
  std::string filename;  // body file in the profile's "notes" folder
  TDateTime date = 0;    // last change
};

// The login and the password are in clear in memory, in the secret memory
// of model/sekret.h; the other texts are wiped when the entry goes, since
// with an encrypted store they too come from the decrypted file.
class THasloObj : public TElementObj {
 public:
  THasloObj() = default;
  THasloObj(const THasloObj&) = default;
  THasloObj& operator=(const THasloObj&) = default;
  ~THasloObj() override;

  std::string name;
  TSekret login;
  TSekret pass;
  std::string url;
  std::string info;
  TDateTime date = 0;  // last change
};

using TListaKontaktow = TListaElementow<TAdresObj>;
using TListaNotatek = TListaElementow<TNotkaObj>;
using TListaHasel = TListaElementow<THasloObj>;

// The display-name template in parsed form.
struct TGrupaSzablonu {
  int rodzaj = 0;  // 1 first name, 2 last name, 3 nickname, 4 titles, 0 nothing
  std::string tekst;
};

// Parses a template: "[" opens a group, "]" closes it; a group's kind is
// that of the first of %1, %2, %3, %4 found in its text; characters outside
// groups are dropped.
std::vector<TGrupaSzablonu> PrzetworzSzablon(const std::string& szablon);
std::string NazwaKontaktu(const TAdresObj& kontakt, const std::vector<TGrupaSzablonu>& grupy);

// The template contacts are named by until a person sets another.
inline constexpr const char kDomyslnySzablonNazwy[] = "[%4 ][%2, ][%1][ (%3)]";

// The program-wide template: kDomyslnySzablonNazwy until the settings give
// theirs (PrzygotujSzablon in storage/konfiguracja.h calls UstawSzablon).
void UstawSzablon(const std::string& szablon);
std::string NazwaKontaktu(const TAdresObj& kontakt);
