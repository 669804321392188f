/*
 * A one-second timer drives the clock, and the same tick renews the occasion, date and names near
 * midnight and noon; the texts go to the panel and stay cached for the getters.
 */
#include "app/dzisiaj.h"

#include <QTimer>

#include <string>
#include <utility>

#include "calendar/paneldzisiaj.h"
#include "controls/zegar.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "reminders/wystapienia.h"
#include "storage/imieniny.h"

TDzisiajOkna::TDzisiajOkna(TPanelDzisiaj& panel, TZegar& zegar, std::function<bool()> profil,
                           QObject* parent)
    : QObject(parent), panel_(panel), zegar_(zegar), profil_(std::move(profil)) {
  sekundnik_ = new QTimer(this);
  sekundnik_->setInterval(1000);
  connect(sekundnik_, &QTimer::timeout, this, &TDzisiajOkna::OdswiezZegar);
}

void TDzisiajOkna::OdswiezOkazje() {
  okazja_ = QString::fromStdString(DzisiejszaOkazja());
  panel_.UstawOkazje(okazja_);
}

void TDzisiajOkna::OdswiezDzien() {
  const QDate dzis = Zegar().Dzis();
  // The loop below appends, so without this the previous day's names would stay.
  imiona_.clear();
  for (const std::string& imie : Imieniny().ImionaDnia(dzis.day(), dzis.month()))
    imiona_.append(QString::fromStdString(imie));
  panel_.UstawDzien(dzis);
  panel_.UstawImiona(imiona_);
}

void TDzisiajOkna::OdswiezZegar() {
  const TDateTime teraz = Zegar().Teraz();
  const QTime czas = dt::Czas(teraz);
  const int s = czas.msecsSinceStartOfDay() / 1000;
  // Three-second windows tolerate a late or skipped tick: 12:00:01 gives s = 43201 and renews, so
  // one turn can renew up to three times.
  if (profil_() && (s <= 2 || (s >= 12 * 3600 && s <= 12 * 3600 + 2))) {
    OdswiezOkazje();
    OdswiezDzien();
    emit dzienOdnowiony();
  }
  zegar_.UstawCzas(czas);
}

// The first tick comes a second later.
void TDzisiajOkna::Uruchom() { sekundnik_->start(); }

void TDzisiajOkna::Zatrzymaj() { sekundnik_->stop(); }
