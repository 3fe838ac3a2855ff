// TCanvas and TImage over a QPainter on a QImage.
#pragma once
