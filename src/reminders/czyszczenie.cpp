#include "reminders/czyszczenie.h"

#include <algorithm>

#include "model/przypomnienia.h"
#include "platform/zegar.h"
#include "reminders/wystapienia.h"

bool StarePrzypomnienie(const TPrzypomnienie& p, double prog, TDateTime dzis) {
  if (p.deleted) return false;
  TDateTime odniesienie = 0;
  TDateTime ostatnie = 0;
  const bool zLiczby = OstatnieZLiczby(p, ostatnie);
  if (p.todate_enabled) odniesienie = zLiczby ? std::min(p.todate, ostatnie) : p.todate;
  else if (zLiczby) odniesienie = ostatnie;  // a series that ends after a count
  else if (p.repeating < 1) odniesienie = p.fromdate;
  else return false;
  // An occurrence moved or added after the end keeps the reminder.
  for (const TZmianaWystapienia& z : p.regula.overrides)
    odniesienie = std::max(odniesienie, z.moment);
  const double wiek = dt::TylkoData(dzis) - dt::TylkoData(odniesienie);
  return wiek >= prog;
}

int WyczyscStarePrzypomnienia(TTabelaPrzypomnien& tabela, int jakstare,
                              TDzialanieCzyszczenia dzialanie, TDateTime dzis) {
  // A choice outside the table is moved to the nearest end: 12 acts as 7 (one year), -1 as 0 (one
  // day).
  const int wybor = std::clamp(jakstare, 0, int(kProgiCzyszczenia.size()) - 1);
  const double prog = kProgiCzyszczenia[std::size_t(wybor)];
  int ile = 0;
  // The bound is read again after every removal.
  for (int i = 0; i < tabela.LiczbaWpisow();) {
    if (!StarePrzypomnienie(tabela[i], prog, dzis)) {
      ++i;
      continue;
    }
    ++ile;
    if (dzialanie == TDzialanieCzyszczenia::DoKosza) {
      tabela[i].deleted = true;
      ++i;
    } else {
      // The last entry takes this index and is examined next.
      tabela.UsunWpis(i);
    }
  }
  return ile;
}

int WyczyscStarePrzypomnienia(TTabelaPrzypomnien& tabela, int jakstare,
                              TDzialanieCzyszczenia dzialanie) {
  return WyczyscStarePrzypomnienia(tabela, jakstare, dzialanie, Zegar().TerazUtc());
}
