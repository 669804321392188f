#pragma once
// Reading a data file record by record, in one pass over its bytes and with
// memory for one record at a time, instead of loading the whole document.
//
// Only files in the plain form the organizer writes are read this way: UTF-8
// (no byte-order mark, a declaration naming no other encoding), elements,
// attributes and whitespace around the records, and the records themselves
// as complete elements that pugixml parses one at a time with the flags of
// the whole-document reader (so each record gives exactly the subtree the
// whole document would). Anything else above the records (comments,
// processing instructions, a DOCTYPE, text, an attribute value with raw
// line breaks or unusual entities, a NUL byte, a tag that does not match)
// throws TNieProsty and the caller reads the file the ordinary way, which
// also finds and reports every error.

#include <QString>

#include <pugixml.hpp>

#include "storage/xmlkonw.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xmlkonw {

// The file is not in the plain form (or cannot be opened): read it whole.
struct TNieProsty {};

// One record read by TStrumienXml::Rekord: its elements in document order
// (the record itself first), their names and texts NUL-terminated in the
// reader's buffer and valid until the next record.
struct TRekordPlaski {
  struct TWezel {
    const char* nazwa;
    const char* tekst;    // "" when the element holds no text
    std::size_t dlugosc;  // of the text
    int32_t koniec;       // the index after the element's last descendant
  };
  std::vector<TWezel> wezly;
  std::string nazwa;  // the record's own name
};

// An element of a TRekordPlaski, used as the field readers of xmlkonw.h use
// pugi::xml_node (an empty one stands for a field that is not there).
class TWezelRekordu {
 public:
  TWezelRekordu() = default;
  TWezelRekordu(const TRekordPlaski* rekord, int32_t indeks) : r_(rekord), i_(indeks) {}
  explicit operator bool() const { return r_ != nullptr; }
  bool operator!() const { return r_ == nullptr; }
  const char* name() const { return r_ ? r_->wezly[std::size_t(i_)].nazwa : ""; }
  const char* child_value() const { return r_ ? r_->wezly[std::size_t(i_)].tekst : ""; }
  std::string_view Tekst() const {
    if (!r_) return {};
    const auto& w = r_->wezly[std::size_t(i_)];
    return std::string_view(w.tekst, w.dlugosc);
  }
  const TRekordPlaski* Rekord() const { return r_; }
  int32_t Indeks() const { return i_; }

 private:
  const TRekordPlaski* r_ = nullptr;
  int32_t i_ = -1;
};

class TStrumienXml {
 public:
  enum TRodzaj { Start, Pusty, Koniec };  // <a …>, <a …/>, </a>
  struct TZnacznik {
    TRodzaj rodzaj = Start;
    std::string nazwa;
  };

  // Opens the file (or takes the text) and reads past the declaration.
  // Throws TNieProsty.
  explicit TStrumienXml(const TZrodlo& zrodlo);
  ~TStrumienXml();
  TStrumienXml(const TStrumienXml&) = delete;
  TStrumienXml& operator=(const TStrumienXml&) = delete;

  // The next tag of the present level, after whitespace. The root's end tag
  // also checks that nothing but whitespace follows. Throws TNieProsty.
  TZnacznik Nastepny();
  // An attribute of the start tag Nastepny() has just returned, decoded as
  // pugixml decodes it; nothing when the tag has no attribute of that name.
  std::optional<std::string> Atrybut(std::string_view nazwa) const;
  // The element whose start tag Nastepny() has just returned, parsed whole
  // into `dokument` (its previous contents go); the stream moves past the
  // element's end. Throws TNieProsty.
  pugi::xml_node Element(pugi::xml_document& dokument);
  // The same element read straight into `rekord`, for records whose elements
  // hold either text (with the five named references and character numbers
  // only) or child elements, nothing else; it gives what the whole-document
  // reader gives for each element's name and text. Throws TNieProsty.
  TWezelRekordu Rekord(TRekordPlaski& rekord);

  // For reading the records of a file in two parts at once (only for a
  // file, never a text in memory):
  // - the offset in the file of the next tag of the present level, after
  //   the whitespace before it (which is consumed); -1 at the end;
  int64_t PozycjaNastepnego();
  // - goes on reading at `pozycja` of the file as if everything before it
  //   had been read at the present level (the open elements stay);
  void PrzejdzDo(int64_t pozycja);
  // - a likely start of a record at or after `od`: a tag that follows the
  //   end tag of an element of the same name ("</x>" and "<x"), found in
  //   the 64 KiB from there; -1 when there is none. Only a guess: the part
  //   read before it has to end there for it to be right.
  static int64_t ZgadnijPoczatekRekordu(const TZrodlo& zrodlo, int64_t od);

 private:
  // Makes at least `ile` bytes from `od` available (compacting and reading
  // more); false at the end of the file. Positions are buffer offsets, and
  // `od` stays valid: everything before it may be dropped.
  bool Dostepne(std::size_t& od, std::size_t ile);
  void Prolog();
  // The end of a tag starting at `od` ('<'), quotes respected: the offset of
  // its '>'. Throws TNieProsty at the end of the file.
  std::size_t KoniecZnacznika(std::size_t& od);

  int fd_ = -1;
  std::vector<char> bufor_;
  std::size_t poczatek_ = 0;  // first byte not yet consumed
  std::size_t koniec_ = 0;    // end of the bytes read
  int64_t przesuniecie_ = 0;  // offset in the file of the buffer's first byte
  bool eof_ = false;
  std::vector<std::string> otwarte_;  // open elements above the present level
  // The last start tag: its offset, and its attributes as raw text.
  std::size_t znacznik_ = 0;
  std::size_t dlugoscZnacznika_ = 0;
  bool pusty_ = false;
  std::string atrybuty_;
  std::string nazwa_;
  bool poKorzeniu_ = false;
  bool SkanujRekord(std::size_t s0, std::size_t od);
  // Working space of Rekord, kept between records. Offsets count from the
  // record's start; tekst npos: no text.
  struct TWezelRoboczy {
    std::size_t nazwa, koniecNazwy, tekst, koniecTekstu;
    int32_t koniec;
    bool referencje;  // the text holds references to replace
  };
  struct TOtwarty {
    std::size_t wezel, nazwa, dlugosc;
    bool dzieci;
  };
  std::vector<TWezelRoboczy> robocze_;
  std::vector<TOtwarty> stos_;
  std::size_t ileWezlow_ = 0;
  std::size_t koniecRekordu_ = 0;
};

}  // namespace xmlkonw
