#pragma once
// A widget (or any object) given the name the tests and the screenshot tool
// find it by, where it is made.

#include <QObject>
#include <QString>

template <typename T>
T* Nazwany(T* obiekt, const char* nazwa) {
  obiekt->setObjectName(QString::fromLatin1(nazwa));
  return obiekt;
}
