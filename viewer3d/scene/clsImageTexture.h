#pragma once

// What the texture of the grid keeps: the picture it works on and whether the texture must be
// made from it again before it is drawn.

#include <QString>

namespace viewer3d {

class clsImageTexture {
public:
    // The picture the texture is taken from (the control's picture box); not owned.
    void* objContainer() const { return m_container; }
    void setobjContainer(void* value)
    {
        m_container = value;
        m_stale = true;
    }
    QString PictureFile() const { return m_file; }
    void setPictureFile(const QString& value)
    {
        if (value != m_file)
            m_stale = true;
        m_file = value;
    }
    bool TextureStale() const { return m_stale; }
    void setTextureStale(bool value) { m_stale = value; }

private:
    void* m_container = nullptr;
    QString m_file;
    bool m_stale = true;
};

} // namespace viewer3d
