#include "screens/gl_demo_win.h"

#include <cmath>

#include "render/picture_store.h"

namespace morvik {

GLDemoWin::GLDemoWin(const LayoutRect& placed, const std::string& picturePath, int pictureSet)
    : rect(placed), shapes(buildLogoShapes()), pictureName(picturePath) {
    wxImage image;
    // A missing picture only leaves the logo out.
    if (loadPicture(picturePath, image, pictureSet)) picture = image;
}

void GLDemoWin::DrawClipped(int canvasHeight, double pixelScale) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    const auto physical = [pixelScale](double length) { return static_cast<int>(std::lround(length * pixelScale)); };
    glViewport(physical(rect.x), physical(canvasHeight - rect.height - rect.y + 1), physical(rect.width),
               physical(rect.height));
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    Draw();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GLDemoWin::Draw() {
    if (!textureReady) {
        if (!picture.IsOk()) return;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, picture.GetWidth(), picture.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                     picture.GetData());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        textureReady = true;
    }

    morph.step();
    const LogoPose pose = morph.pose();

    glClear(GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -5, 5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(pose.aboutY, 0, 1, 0);
    glRotated(pose.aboutX, 1, 0, 0);
    glScaled(pose.scale, pose.scale, pose.scale);

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    const double last = kLogoRows - 1;
    for (unsigned i = 0; i + 1 < kLogoRows; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (unsigned j = 0; j < kLogoColumns; ++j) {
            for (unsigned row : {i, i + 1}) {
                const LogoPoint p = morph.point(shapes, row, j);
                glTexCoord2d(row / last, j / last);
                glVertex3d(p.x, p.y, p.z);
            }
        }
        glEnd();
    }
    glDisable(GL_DEPTH_TEST);
}

} // namespace morvik
