#pragma once
// The reminder commands of the menus, the reminder list's tool bar and the
// notification area: new (plain, quick, from the notification area), edit,
// duplicate, delete, call now, show the last batch again and clean up. Each
// needs an open profile; those of a row act on the list's selected row.

class IGospodarzOkien;
class THarmonogram;
class TSesja;
class TStronyOkna;

class TPoleceniaPrzypomnien {
 public:
  TPoleceniaPrzypomnien(const TSesja& sesja, const TStronyOkna& strony, THarmonogram& harmonogram,
                        IGospodarzOkien& gospodarz);

  // On the calendar's day at the hour of the list's selected row.
  void Nowe();
  // From now: in the quick editor, or (from the notification area) the full one.
  void NoweSzybkie();
  void NoweZZasobnika();
  // The reminder of the selected row, or the contact of a birthday or name
  // day row.
  void Edytuj();
  void Zduplikuj();
  // After asking.
  void Usun();
  // The selected reminder's alarm now, for the selected day.
  void Wywolaj();
  void PokazOstatnie();
  void Oczysc();

 private:
  // The table index of the reminder in the list's selected row, or -1.
  int Wybrane() const;

  const TSesja& sesja_;
  const TStronyOkna& strony_;
  THarmonogram& harmonogram_;
  IGospodarzOkien& gospodarz_;
};
