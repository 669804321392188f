/*
 * Appends holiday records to a reminder table, asking first when a matching one is there.
 * DodajSwieto works out the dates and passes them to DodajWpis, which looks for a duplicate,
 * settles it by a remembered or fresh answer, and fills a new record. The remembered answer and
 * the stop flag live in the object, so they carry over from one entry to the next, and a new
 * action needs a new object.
 */
#include "calendar/dodajokazje.h"

#include <QString>

#include <algorithm>
#include <utility>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/przypomnienia.h"

namespace {

constexpr uint8_t kPriorytetOkazji = 2;

// The day and month of `data` in year `rok` (the last day of the month when
// that day does not exist there).
TDateTime TenSamDzienWRoku(TDateTime data, int rok) {
  const int miesiac = dt::Miesiac(data);
  // The clamp keeps the date real: 29 February 2024 moved to 2025 gives min(29, 28), so 28
  // February 2025.
  return dt::ZCzesci(rok, miesiac, std::min(dt::Dzien(data), dt::DniWMiesiacu(rok, miesiac)));
}

}  // namespace

TOdpowiedzOkazja ZapytajOOkazje(const std::string& nazwa, TDateTime data) {
  // The phrase holds two "%s": the name, then the date.
  const QString tekst = WstawWartosci(
      Fraza("Swieta_TakieJuzIstnieje"),
      {QString::fromStdString(nazwa), dt::Data(data).toString(QStringLiteral("yyyy-MM-dd"))});
  using namespace komunikat;
  switch (KomunikatZPrzyciskami(Pytanie, tekst, QString(),
                                {Tak, Nie, Anuluj, TakNaWszystkie, NieNaWszystkie})) {
    case Tak: return TOdpowiedzOkazja::Tak;
    case Anuluj: return TOdpowiedzOkazja::Anuluj;
    case TakNaWszystkie: return TOdpowiedzOkazja::TakNaWszystkie;
    case NieNaWszystkie: return TOdpowiedzOkazja::NieNaWszystkie;
    default: return TOdpowiedzOkazja::Nie;
  }
}

TDodawanieOkazji::TDodawanieOkazji(TTabelaPrzypomnien& tabela, int rokOd, int rokDo,
                                   TPytanieOkazja pytanie)
    : tabela_(tabela), rokOd_(rokOd), rokDo_(rokDo), pytanie_(std::move(pytanie)) {}

void TDodawanieOkazji::DodajSwieto(const TSwietoElem& e, bool przypomnienie) {
  if (zatrzymane_) return;
  if (e.Ruchome) {
    // The stop flag is tested again for each year, because a cancel inside DodajWpis must also end
    // the remaining years.
    for (int rok = rokOd_; rok <= rokDo_ && !zatrzymane_; ++rok) {
      const auto w = UtworzSwieto(e.Numer, static_cast<uint16_t>(rok));
      // A year for which no date comes back is skipped and the loop goes on.
      if (w) DodajWpis(e, w->Data, w->Data, przypomnienie);
    }
  } else {
    DodajWpis(e, TenSamDzienWRoku(e.Data, rokOd_), TenSamDzienWRoku(e.Data, rokDo_), przypomnienie);
  }
}

bool TDodawanieOkazji::Istnieje(const std::string& nazwa, TDateTime od) const {
  for (int i = 0; i < tabela_.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela_[i];
    // Records marked deleted don't count as duplicates, and the end date is not compared.
    if (!p.deleted && p.name == nazwa && p.fromdate == od) return true;
  }
  return false;
}

void TDodawanieOkazji::DodajWpis(const TSwietoElem& e, TDateTime od, TDateTime do_,
                                 bool przypomnienie) {
  if (Istnieje(e.Nazwa, od)) {
    // In both switches a break leads on to the append below, while a return leaves the table
    // unchanged.
    switch (pamiec_) {
      case Pamiec::Tak: break;
      case Pamiec::Nie: return;
      case Pamiec::Brak:
        // Calling an empty std::function would throw, so a missing callback counts as No.
        switch (pytanie_ ? pytanie_(e.Nazwa, od) : TOdpowiedzOkazja::Nie) {
          case TOdpowiedzOkazja::Tak: break;
          case TOdpowiedzOkazja::Nie: return;
          case TOdpowiedzOkazja::Anuluj: zatrzymane_ = true; return;
          case TOdpowiedzOkazja::TakNaWszystkie: pamiec_ = Pamiec::Tak; break;
          case TOdpowiedzOkazja::NieNaWszystkie: pamiec_ = Pamiec::Nie; return;
        }
    }
  }

  TPrzypomnienie& p = tabela_[tabela_.NowyWpis()];
  p.special_occasion = true;
  p.holiday = e.DzienWolny;
  p.fromdate = od;
  p.todate = do_;
  p.todate_enabled = false;
  p.type = static_cast<uint8_t>(przypomnienie ? TRodzajPrzypomnienia::Alarm
                                              : TRodzajPrzypomnienia::Notka);
  p.repeating = e.Powtarzanie;
  // Year 0 still counts as a start year; only a negative one turns the anniversary off and stores
  // 0.
  p.anniversary_enabled = e.RokPoczatku >= 0;
  p.anniversary = p.anniversary_enabled ? e.RokPoczatku : 0;
  p.priority = kPriorytetOkazji;
  p.icon = !e.Ikona.empty() ? e.Ikona : przypomnienie ? "*reminder*" : "*note*";
  p.name = e.Nazwa;
  ++dodane_;
}
