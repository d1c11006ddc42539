import QtQuick
import Quillmere

// An interactive overlay over the picture; it takes the pointer only while its tool owns it.
Item {
    id: overlay

    required property EditorSession session
    required property MainScreenController controller
}
