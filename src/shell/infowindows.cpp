/*
 * Builds the information windows from a table of object name, title and body indexed by InfoId,
 * laid over the sky background that skyContent provides. Each window shows its body, a caption
 * with a clickable website address, and a row of buttons that hand navigation back to the Shell.
 * The second edition page returns to the first; the others return to the launcher, and the first
 * edition page also offers the details page. Closing from the title bar reports the window to the
 * shell through windowClosed.
 */
#include "shell/infowindows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/kit/colours.h"
#include "shell/kit/keyboard.h"
#include "shell/kit/linklabel.h"
#include "shell/kit/qtext.h"
#include "shell/kit/sizes.h"
#include "shell/skypanel.h"
#include "shell/website.h"

namespace vireloft::shell {
namespace {

struct InfoText {
  const char* name;
  const char* title;
  const char* body;
};

// Entries must stay in the order of InfoId's numeric values, because the constructor picks one by
// casting the id to an int.
const InfoText Texts[] = {
    {"SiteInfoFORM", "Vireloft Website Info ",
     "The Lernova website carries news about Vireloft, answers to common questions, worked "
     "examples for students and teachers, and the latest version of this teaching edition."},
    {"EditionInfoFORM1", "Lernova Design Edition ",
     "The Lernova Design Edition is the full version of these tools for heating designers. "
     "It stores projects on disk, prints complete reports, and sizes larger systems: more "
     "rooms, more zones and more branch circuits than this teaching edition."},
    {"EditionInfoFORM2", "Lernova Design Edition - Details ",
     "In the Design Edition every module saves and reopens its inputs, the room heat load "
     "estimator holds a whole building, the simulators take up to twelve zones or branch "
     "circuits, and every result can be exported to a report with the system schematic."},
};

}  // namespace

InfoWindow::InfoWindow(InfoId id, Shell& shell) : id_(id), shell_(shell) {
  // The id must fall within the table's three positions; the trailing spaces in the titles are
  // used exactly as written.
  const InfoText& t = Texts[static_cast<int>(id)];
  setObjectName(qs(t.name));
  setWindowTitle(qs(t.title));
  kit::closeOnEscape(this);
  QWidget* sky =
      skyContent(this, QSize(pixelsFromTwips(InfoWindowWidth), pixelsFromTwips(InfoWindowHeight)));

  auto* column = new QVBoxLayout(sky);
  // The body starts 110 px below the top of the background, with 30 px kept clear at each side.
  column->setContentsMargins(30, 110, 30, 20);
  auto* body = new QLabel(qs(t.body), sky);
  body->setObjectName(QStringLiteral("Label2"));
  body->setWordWrap(true);
  kit::onPicture(body, kit::PictureText::Body);
  column->addWidget(body);
  // The stretch pushes the link row and the buttons down to the bottom of the window.
  column->addStretch(1);

  auto* linkRow = new QHBoxLayout;
  auto* click = new QLabel(QStringLiteral("Click here to visit website>>"), sky);
  click->setObjectName(QStringLiteral("Label3"));
  kit::onPicture(click, kit::PictureText::Caption);
  auto* address = new LinkLabel(qs(WebsiteAddressText), sky);
  address->setObjectName(QStringLiteral("Label1"));
  address->setCursor(Qt::PointingHandCursor);
  kit::onPicture(address, kit::PictureText::Link);
  // The lambda captures nothing; opening the address is left entirely to OpenWebsite.
  connect(address, &LinkLabel::clicked, this, [] { OpenWebsite(); });
  linkRow->addWidget(click);
  linkRow->addWidget(address);
  linkRow->addStretch(1);
  column->addLayout(linkRow);

  auto* buttons = new QHBoxLayout;
  // The details page gets only a button back to the first edition page, and every other page gets
  // a button back to the launcher.
  if (id == InfoId::EditionInfo2) {
    auto* back = new QPushButton(QStringLiteral("Return to Previous Screen"), sky);
    back->setObjectName(QStringLiteral("Command3"));
    connect(back, &QPushButton::clicked, this, [this] { shell_.returnToEditionInfo(); });
    buttons->addWidget(back);
  } else {
    auto* back = new QPushButton(QStringLiteral("Return to Lernova Version "), sky);
    back->setObjectName(QStringLiteral("Command1"));
    // id_ is stored because the lambda runs later; the shell is told which window to leave.
    // Connecting with this as the context drops the connection when the window is destroyed.
    connect(back, &QPushButton::clicked, this, [this] { shell_.returnToLauncher(id_); });
    buttons->addWidget(back);
    if (id == InfoId::EditionInfo1) {
      auto* more = new QPushButton(QStringLiteral("More Details"), sky);
      more->setObjectName(QStringLiteral("Command3"));
      connect(more, &QPushButton::clicked, this, [this] { shell_.showEditionDetails(); });
      buttons->addWidget(more);
    }
  }
  buttons->addStretch(1);
  column->addLayout(buttons);
}

void InfoWindow::closeEvent(QCloseEvent* event) {
  // The close is accepted first, and the shell is told afterwards so it can let go of this window.
  event->accept();
  shell_.windowClosed(this);
}

}  // namespace vireloft::shell
