#include "practice/window1.h"

#include "app/menu.h"

namespace drillwick {

void Window1::Layout()
{
    setMenuBar(&MenuInstance());
}

} // namespace drillwick
