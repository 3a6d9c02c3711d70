#pragma once

#include "framework/lists/Placer.h"

/// A masonry grid: each element goes into the shortest column, unless the difference is small.
class PlacerVertical : public Placer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int elementsInRow MEMBER _elementsInRow NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int elementsInRowTablet MEMBER _elementsInRowTablet NOTIFY settingsChanged FINAL)
    Q_PROPERTY(int columns READ Columns NOTIFY columnsChanged FINAL)

public:
    void SetElementsRatios(std::vector<double> ratios, SetElement onElementSet) override;
    int Columns() const;

signals:
    void columnsChanged();

protected:
    void OnCreated() override;

private:
    void Arrange();

    int _elementsInRow = 2;
    int _elementsInRowTablet = 3;
    std::vector<double> _elementsRatios;
};
