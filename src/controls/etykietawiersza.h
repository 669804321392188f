#pragma once
// The label of a settings row, whose buddy is the row's control: a left
// click on it works as one on the control (a check box is clicked, any
// other control takes the focus), as a desktop's forms let a label do.

class QEvent;
class QObject;

// For the event filter installed on the labels: true when the event was
// a click on a label of an enabled control and has been acted on.
bool KlikEtykietyWiersza(QObject* obiekt, QEvent* e);
