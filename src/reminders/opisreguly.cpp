/*
 * Puts reminder rules and time spans into words by building phrase keys from prefixes, numbers and
 * weekdays. FrazaLiczby picks the plural form, IleCzasu picks the unit on top of it, and the
 * descriptions of repetition, alerts and time ahead are assembled from these. An empty string
 * tells the caller that there is nothing to say.
 */
#include "reminders/opisreguly.h"

#include <QStringList>

#include <cstdlib>
#include <string>

#include "lang/frazy.h"
#include "model/przypomnienia.h"

namespace {

QString F(const std::string& klucz) { return Fraza(klucz); }

// The weekday names of a set, short: "pon., śr." / "Mon, Wed".
QString DniTygodnia(uint8_t dni) {
  // The full working week has one phrase of its own instead of five names.
  if (dni == TRegulaPowtarzania::kDniRobocze) return Fraza("remd_dni_robocze");
  QStringList nazwy;
  for (int d = 1; d <= 7; ++d)
    if (dni & TRegulaPowtarzania::Bit(d)) nazwy << F("remd_dtyg_" + std::to_string(d));
  return nazwy.join(QStringLiteral(", "));
}

// "every 2 weeks" from the unit's count phrases, or the plain repetition's
// own words for an interval of 1.
QString Co(int32_t powtarzanie, int32_t interwal) {
  static constexpr const char* kZwykle[] = {"_codziennie", "_co_tydzie", "_co_miesic",
                                            "_corocznie"};
  static constexpr const char* kJednostki[] = {"remd_ile_dni", "remd_ile_tygodni",
                                               "remd_ile_miesiecy", "remd_ile_lat"};
  // Both tables are indexed from repetition 1, so the value must lie within them; OpisPowtarzania
  // returns early for anything outside daily to yearly.
  if (interwal <= 1) return Fraza(kZwykle[powtarzanie - 1]);
  return Fraza("remd_co").arg(FrazaLiczby(kJednostki[powtarzanie - 1], interwal));
}

}  // namespace

QString FrazaLiczby(const char* prefiks, int64_t n) {
  // The form follows the absolute value, while the number is inserted with its sign. So 22 takes
  // "_2", but 0, 21 and 112 take "_5".
  const int64_t a = std::llabs(n);
  const char* forma = "_5";
  if (a == 1) forma = "_1";
  else if (a % 10 >= 2 && a % 10 <= 4 && !(a % 100 >= 12 && a % 100 <= 14)) forma = "_2";
  return F(std::string(prefiks) + forma).arg(n);
}

QString IleCzasu(int64_t minut) {
  const int64_t m = std::llabs(minut);
  // Only exact multiples move up a unit: 10080 is 1 week, 1440 is 1 day, but 90 stays 90 minutes.
  // Zero divides by everything, so it is kept out and ends as minutes.
  if (m != 0 && m % (7 * 24 * 60) == 0) return FrazaLiczby("remd_ile_tygodni", m / (7 * 24 * 60));
  if (m != 0 && m % (24 * 60) == 0) return FrazaLiczby("remd_ile_dni", m / (24 * 60));
  if (m != 0 && m % 60 == 0) return FrazaLiczby("remd_ile_godzin", m / 60);
  return FrazaLiczby("remd_ile_minut", m);
}

QString OpisPowtarzania(const TPrzypomnienie& p) {
  if (p.repeating < PowtCodziennie || p.repeating > PowtCoRok) return {};
  const TRegulaPowtarzania& r = p.regula;
  QString s;
  // The rule holds only the ordinal; the weekday it applies to is that of the start date.
  const int dtyg = dt::DzienTygodniaISO(p.fromdate);
  if (p.repeating == PowtCoTydzien && r.weekdays != 0) {
    if (r.repeat_interval <= 1 && r.weekdays == TRegulaPowtarzania::kDniRobocze)
      s = Fraza("remd_w_dni_robocze");
    else s = Fraza("remd_co_w").arg(Co(p.repeating, r.repeat_interval), DniTygodnia(r.weekdays));
  } else if ((p.repeating == PowtCoMiesiac || p.repeating == PowtCoRok) && r.weekday_ordinal != 0 &&
             dtyg >= 1) {
    // The last weekday shares the keys numbered 5: the last Friday reads "remd_nty_5_5".
    const int ktory = r.weekday_ordinal == TRegulaPowtarzania::kOstatni ? 5 : r.weekday_ordinal;
    const QString dzien = F("remd_nty_" + std::to_string(ktory) + "_" + std::to_string(dtyg));
    if (p.repeating == PowtCoMiesiac)
      s = r.repeat_interval <= 1
              ? Fraza("remd_nty_miesiac").arg(dzien)
              : Fraza("remd_nty_co_miesiecy")
                    .arg(dzien, FrazaLiczby("remd_ile_miesiecy", r.repeat_interval));
    else
      s = r.repeat_interval <= 1
              ? Fraza("remd_nty_rok").arg(dzien, FrazaNr("miesd_", dt::Miesiac(p.fromdate)))
              : Fraza("remd_nty_co_lat")
                    .arg(dzien, FrazaNr("miesd_", dt::Miesiac(p.fromdate)),
                         FrazaLiczby("remd_ile_lat", r.repeat_interval));
  } else {
    s = Co(p.repeating, r.repeat_interval);
  }
  if (r.repeat_count > 0) s += QStringLiteral(", ") + FrazaLiczby("remd_ile_razy", r.repeat_count);
  return s;
}

QString OpisAlertu(int32_t minut) {
  if (minut == 0) return Fraza("remd_o_czasie");
  // IleCzasu drops the sign, so the direction is chosen here: -1440 is 1 day later.
  return Fraza(minut > 0 ? "remd_wczesniej" : "remd_pozniej").arg(IleCzasu(minut));
}

QString OpisAlertow(const TPrzypomnienie& p) {
  const auto& alerty = p.regula.alerts;
  // A lone alert at the moment itself counts as none; beside others, the zero is listed too.
  if (alerty.empty() || (alerty.size() == 1 && alerty.front() == 0)) return {};
  QStringList w;
  for (int32_t m : alerty) w << OpisAlertu(m);
  return w.join(QStringLiteral(", "));
}

QString Zapowiedz(TDateTime teraz, TDateTime moment) {
  qint64 t = 0, m = 0;
  if (!dt::NaMs(teraz, t) || !dt::NaMs(moment, m)) return {};
  // Whole minutes, rounded: an alert shown a few seconds late still says
  // "in 15 minutes".
  const qint64 minut = (m - t + 30000) / 60000;
  // Less than half a minute ahead rounds to 0 and gives nothing; 50 seconds gives 1 minute.
  if (m <= t || minut <= 0) return {};
  if (minut < 60) return Fraza("remd_za").arg(IleCzasu(minut));
  // Below 12 hours only whole hours are counted: 120 minutes is 2 hours, while 90 goes on to the
  // clock time.
  if (minut < 12 * 60 && minut % 60 == 0) return Fraza("remd_za").arg(IleCzasu(minut));
  const QString godzina = dt::Czas(moment).toString(QStringLiteral("HH:mm"));
  // Counts calendar days, not spans of 24 hours: at 23:00, an alarm at 00:30 is already
  // tomorrow's.
  const qint64 dni = dt::DzienMs(m) - dt::DzienMs(t);
  if (dni == 0) return Fraza("remd_dzis_o").arg(godzina);
  if (dni == 1) return Fraza("remd_jutro_o").arg(godzina);
  if (dni == 2) return Fraza("remd_pojutrze_o").arg(godzina);
  // Stops short of 7 days, where the weekday would be today's own name; from there on the date is
  // given.
  if (dni < 7)
    return F("remd_w_dniu_o_" + std::to_string(dt::DzienTygodniaISO(moment))).arg(godzina);
  const QString data = QString::number(dt::Dzien(moment)) + QLatin1Char(' ') +
                       FrazaNr("miesd_", dt::Miesiac(moment));
  return Fraza("remd_data_o").arg(data, godzina);
}
